#include "platform/terminal/key_decode.h"

#include <map>

#include "platform/terminal/scan_codes.h"
#include "platform/text/cp437.h"

namespace tallyroot {

namespace {

constexpr char32_t kNul = 0;
constexpr char32_t kBackspace = 8;
constexpr char32_t kLineFeed = 10;
constexpr char32_t kCarriageReturn = 13;
constexpr char32_t kDelete = 127;
constexpr char32_t kFirstNonAscii = 128;
constexpr std::uint8_t kFirstHighByte = 128;

// UTF-8: a lead byte, then continuation bytes 80-BF carrying six bits each.
constexpr std::uint8_t kFirstContinuation = 0x80;
constexpr std::uint8_t kLastContinuation = 0xBF;
constexpr int kContinuationBits = 6;
constexpr std::uint8_t kContinuationPayload = 0x3F;

// The lead bytes by the length of their sequence, with what each leaves of
// itself and the range of the byte after it. C0, C1 and F5-FF never occur;
// E0 and F0 would start overlong forms below A0 and 90, ED a surrogate above
// 9F, F4 a code point past 10FFFF above 8F.
struct LeadByte {
  std::uint8_t first;
  std::uint8_t last;
  int continuations;
  std::uint8_t payload;
  std::uint8_t lowest_next;
  std::uint8_t highest_next;
};
constexpr LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 1, 0x1F, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0x0F, 0xA0, 0xBF},
    {0xE1, 0xEC, 2, 0x0F, 0x80, 0xBF}, {0xED, 0xED, 2, 0x0F, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x0F, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x07, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x07, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x07, 0x80, 0x8F},
};

// The PC gives F1-F10 one run of scan codes per shift state and F11, F12
// another. Terminals number the shifted function keys on from F12: F13-F24
// with Shift, F25-F36 with Ctrl, F49-F60 with Alt.
struct FunctionKeyBlock {
  int first_terminal_number;
  int scan_f1;
  int scan_f11;
};
constexpr FunctionKeyBlock kFunctionKeyBlocks[] = {
    {1, kScanF1, 0x85},  // plain
    {13, 0x54, 0x87},    // Shift
    {25, 0x5E, 0x89},    // Ctrl
    {49, 0x68, 0x8B},    // Alt
};
constexpr int kFunctionKeysPerBlock = 12;
constexpr int kKeysBeforeF11 = 10;

using KeyNameTable = std::map<std::string, std::string, std::less<>>;

KeyNameTable MakeKeyNameTable() {
  KeyNameTable table = {
      {"KEY_ENTER", "\r"},
      {"KEY_BACKSPACE", "\b"},
      {"KEY_BTAB", ExtendedKeyText(kScanShiftTab)},
      {"KEY_UP", ExtendedKeyText(kScanUp)},
      {"KEY_DOWN", ExtendedKeyText(kScanDown)},
      {"KEY_LEFT", ExtendedKeyText(kScanLeft)},
      {"KEY_RIGHT", ExtendedKeyText(kScanRight)},
      {"KEY_HOME", ExtendedKeyText(kScanHome)},
      {"KEY_END", ExtendedKeyText(kScanEnd)},
      {"KEY_IC", ExtendedKeyText(kScanIns)},
      {"KEY_DC", ExtendedKeyText(kScanDel)},
      {"KEY_PPAGE", ExtendedKeyText(kScanPageUp)},
      {"KEY_NPAGE", ExtendedKeyText(kScanPageDown)},
      // The keypad in application mode.
      {"KEY_A1", ExtendedKeyText(kScanHome)},
      {"KEY_A3", ExtendedKeyText(kScanPageUp)},
      {"KEY_B2", ExtendedKeyText(kScanCentre)},
      {"KEY_C1", ExtendedKeyText(kScanEnd)},
      {"KEY_C3", ExtendedKeyText(kScanPageDown)},
      // The PC gives a shifted cursor key the scan code of the plain one.
      {"KEY_SR", ExtendedKeyText(kScanUp)},
      {"KEY_SF", ExtendedKeyText(kScanDown)},
      {"KEY_SLEFT", ExtendedKeyText(kScanLeft)},
      {"KEY_SRIGHT", ExtendedKeyText(kScanRight)},
      {"KEY_SHOME", ExtendedKeyText(kScanHome)},
      {"KEY_SEND", ExtendedKeyText(kScanEnd)},
      {"KEY_SIC", ExtendedKeyText(kScanIns)},
      {"KEY_SDC", ExtendedKeyText(kScanDel)},
      {"KEY_SPREVIOUS", ExtendedKeyText(kScanPageUp)},
      {"KEY_SNEXT", ExtendedKeyText(kScanPageDown)},
      // Ctrl with a cursor key has no standard name; terminfo's extended
      // names carry modifier 5 (Ctrl).
      {"kLFT5", ExtendedKeyText(kScanCtrlLeft)},
      {"kRIT5", ExtendedKeyText(kScanCtrlRight)},
      {"kUP5", ExtendedKeyText(kScanCtrlUp)},
      {"kDN5", ExtendedKeyText(kScanCtrlDown)},
      {"kHOM5", ExtendedKeyText(kScanCtrlHome)},
      {"kEND5", ExtendedKeyText(kScanCtrlEnd)},
      {"kPRV5", ExtendedKeyText(kScanCtrlPageUp)},
      {"kNXT5", ExtendedKeyText(kScanCtrlPageDown)},
      {"kIC5", ExtendedKeyText(kScanCtrlIns)},
      {"kDC5", ExtendedKeyText(kScanCtrlDel)},
  };
  for (const FunctionKeyBlock& block : kFunctionKeyBlocks) {
    for (int key = 0; key < kFunctionKeysPerBlock; ++key) {
      const int scan_code =
          key < kKeysBeforeF11 ? block.scan_f1 + key : block.scan_f11 + key - kKeysBeforeF11;
      const std::string name = "KEY_F(" + std::to_string(block.first_terminal_number + key) + ")";
      table.emplace(name, ExtendedKeyText(scan_code));
    }
  }
  return table;
}

}  // namespace

std::string KeyTextForCharacter(char32_t code_point) {
  // Ctrl-@ (NUL) would read as "no key"; the PC reports it as an extended key.
  if (code_point == kNul) return ExtendedKeyText(kScanCtrlTwo);
  if (code_point == kCarriageReturn || code_point == kLineFeed) return "\r";
  if (code_point == kDelete || code_point == kBackspace) return "\b";
  if (code_point < kFirstNonAscii) return std::string(1, static_cast<char>(code_point));
  // A glyph among the low codes (a smiley, an arrow) would arrive as a control
  // key, so only the upper half of the code page is taken from typing.
  const std::optional<std::uint8_t> byte = Cp437FromUnicode(code_point);
  if (!byte || *byte < kFirstHighByte) return {};
  return std::string(1, static_cast<char>(*byte));
}

TypedTextDecoder::Step TypedTextDecoder::Take(std::uint8_t byte) {
  if (!Pending()) return Start(byte);
  if (byte < lowest_next_ || byte > highest_next_) {
    missing_ = 0;
    Step step = Start(byte);
    step.dropped = true;
    return step;
  }
  code_point_ = (code_point_ << kContinuationBits) | (byte & kContinuationPayload);
  lowest_next_ = kFirstContinuation;
  highest_next_ = kLastContinuation;
  if (--missing_ > 0) return {};
  return {KeyTextForCharacter(code_point_), false};
}

bool TypedTextDecoder::Flush() {
  const bool dropped = Pending();
  missing_ = 0;
  return dropped;
}

TypedTextDecoder::Step TypedTextDecoder::Start(std::uint8_t byte) {
  if (byte < kFirstContinuation) return {KeyTextForCharacter(byte), false};
  for (const LeadByte& lead : kLeadBytes) {
    if (byte < lead.first || byte > lead.last) continue;
    code_point_ = byte & lead.payload;
    missing_ = lead.continuations;
    lowest_next_ = lead.lowest_next;
    highest_next_ = lead.highest_next;
    return {};
  }
  return {{}, true};
}

std::string KeyTextForKeyName(std::string_view key_name) {
  static const KeyNameTable table = MakeKeyNameTable();
  const auto found = table.find(key_name);
  if (found == table.end()) return {};
  return found->second;
}

}  // namespace tallyroot
