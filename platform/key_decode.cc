#include "platform/key_decode.h"

#include <map>

#include "platform/cp437.h"

namespace tallyroot {

namespace {

constexpr char32_t kNul = 0;
constexpr char32_t kBackspace = 8;
constexpr char32_t kLineFeed = 10;
constexpr char32_t kCarriageReturn = 13;
constexpr char32_t kDelete = 127;
constexpr char32_t kFirstNonAscii = 128;
constexpr std::uint8_t kFirstHighByte = 128;

// PC scan codes of the extended keys.
constexpr int kScanCtrlTwo = 0x03;
constexpr int kScanShiftTab = 0x0F;
constexpr int kScanHome = 0x47;
constexpr int kScanUp = 0x48;
constexpr int kScanPageUp = 0x49;
constexpr int kScanLeft = 0x4B;
constexpr int kScanCentre = 0x4C;
constexpr int kScanRight = 0x4D;
constexpr int kScanEnd = 0x4F;
constexpr int kScanDown = 0x50;
constexpr int kScanPageDown = 0x51;
constexpr int kScanIns = 0x52;
constexpr int kScanDel = 0x53;
constexpr int kScanCtrlLeft = 0x73;
constexpr int kScanCtrlRight = 0x74;
constexpr int kScanCtrlEnd = 0x75;
constexpr int kScanCtrlPageDown = 0x76;
constexpr int kScanCtrlHome = 0x77;
constexpr int kScanCtrlPageUp = 0x84;
constexpr int kScanCtrlUp = 0x8D;
constexpr int kScanCtrlDown = 0x91;
constexpr int kScanCtrlIns = 0x92;
constexpr int kScanCtrlDel = 0x93;

// The PC gives F1-F10 one run of scan codes per shift state and F11, F12
// another. Terminals number the shifted function keys on from F12: F13-F24
// with Shift, F25-F36 with Ctrl, F49-F60 with Alt.
struct FunctionKeyBlock {
  int first_terminal_number;
  int scan_f1;
  int scan_f11;
};
constexpr FunctionKeyBlock kFunctionKeyBlocks[] = {
    {1, 0x3B, 0x85},   // plain
    {13, 0x54, 0x87},  // Shift
    {25, 0x5E, 0x89},  // Ctrl
    {49, 0x68, 0x8B},  // Alt
};
constexpr int kFunctionKeysPerBlock = 12;
constexpr int kKeysBeforeF11 = 10;

std::string Extended(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

using KeyNameTable = std::map<std::string, std::string, std::less<>>;

KeyNameTable MakeKeyNameTable() {
  KeyNameTable table = {
      {"KEY_ENTER", "\r"},
      {"KEY_BACKSPACE", "\b"},
      {"KEY_BTAB", Extended(kScanShiftTab)},
      {"KEY_UP", Extended(kScanUp)},
      {"KEY_DOWN", Extended(kScanDown)},
      {"KEY_LEFT", Extended(kScanLeft)},
      {"KEY_RIGHT", Extended(kScanRight)},
      {"KEY_HOME", Extended(kScanHome)},
      {"KEY_END", Extended(kScanEnd)},
      {"KEY_IC", Extended(kScanIns)},
      {"KEY_DC", Extended(kScanDel)},
      {"KEY_PPAGE", Extended(kScanPageUp)},
      {"KEY_NPAGE", Extended(kScanPageDown)},
      // The keypad in application mode.
      {"KEY_A1", Extended(kScanHome)},
      {"KEY_A3", Extended(kScanPageUp)},
      {"KEY_B2", Extended(kScanCentre)},
      {"KEY_C1", Extended(kScanEnd)},
      {"KEY_C3", Extended(kScanPageDown)},
      // The PC gives a shifted cursor key the scan code of the plain one.
      {"KEY_SR", Extended(kScanUp)},
      {"KEY_SF", Extended(kScanDown)},
      {"KEY_SLEFT", Extended(kScanLeft)},
      {"KEY_SRIGHT", Extended(kScanRight)},
      {"KEY_SHOME", Extended(kScanHome)},
      {"KEY_SEND", Extended(kScanEnd)},
      {"KEY_SIC", Extended(kScanIns)},
      {"KEY_SDC", Extended(kScanDel)},
      {"KEY_SPREVIOUS", Extended(kScanPageUp)},
      {"KEY_SNEXT", Extended(kScanPageDown)},
      // Ctrl with a cursor key has no standard name; terminfo's extended
      // names carry modifier 5 (Ctrl).
      {"kLFT5", Extended(kScanCtrlLeft)},
      {"kRIT5", Extended(kScanCtrlRight)},
      {"kUP5", Extended(kScanCtrlUp)},
      {"kDN5", Extended(kScanCtrlDown)},
      {"kHOM5", Extended(kScanCtrlHome)},
      {"kEND5", Extended(kScanCtrlEnd)},
      {"kPRV5", Extended(kScanCtrlPageUp)},
      {"kNXT5", Extended(kScanCtrlPageDown)},
      {"kIC5", Extended(kScanCtrlIns)},
      {"kDC5", Extended(kScanCtrlDel)},
  };
  for (const FunctionKeyBlock& block : kFunctionKeyBlocks) {
    for (int key = 0; key < kFunctionKeysPerBlock; ++key) {
      const int scan_code =
          key < kKeysBeforeF11 ? block.scan_f1 + key : block.scan_f11 + key - kKeysBeforeF11;
      const std::string name = "KEY_F(" + std::to_string(block.first_terminal_number + key) + ")";
      table.emplace(name, Extended(scan_code));
    }
  }
  return table;
}

}  // namespace

std::string KeyTextForCharacter(char32_t code_point) {
  // Ctrl-@ (NUL) would read as "no key"; the PC reports it as an extended key.
  if (code_point == kNul) return Extended(kScanCtrlTwo);
  if (code_point == kCarriageReturn || code_point == kLineFeed) return "\r";
  if (code_point == kDelete || code_point == kBackspace) return "\b";
  if (code_point < kFirstNonAscii) return std::string(1, static_cast<char>(code_point));
  // A glyph among the low codes (a smiley, an arrow) would arrive as a control
  // key, so only the upper half of the code page is taken from typing.
  const std::optional<std::uint8_t> byte = Cp437FromUnicode(code_point);
  if (!byte || *byte < kFirstHighByte) return {};
  return std::string(1, static_cast<char>(*byte));
}

std::string KeyTextForKeyName(std::string_view key_name) {
  static const KeyNameTable table = MakeKeyNameTable();
  const auto found = table.find(key_name);
  if (found == table.end()) return {};
  return found->second;
}

}  // namespace tallyroot
