#include "platform/terminal/key_decode.h"

#include <gtest/gtest.h>

#include "console/keys.h"

namespace tallyroot {
namespace {

// The key text of a KeyCode: one byte for an ordinary key, a zero byte and
// the scan code for an extended one, nothing for kKeyNone (a dropped key).
std::string TextOf(int key_code) {
  if (key_code == kKeyNone) return {};
  if (key_code < 256) return std::string(1, static_cast<char>(key_code));
  return std::string{'\0', static_cast<char>(key_code >> 8)};
}

TEST(KeyDecode, TurnsWhatTheTerminalReportsIntoKeyTexts) {
  // A case is a function key by name, or (name empty) a character.
  const struct {
    const char* key_name;
    char32_t character;
    int key_code;
  } cases[] = {
      {"", U'a', 'a'},
      {"", U'~', '~'},
      {"", U' ', ' '},
      {"", U'\r', kKeyEnter},
      {"", U'\n', kKeyEnter},
      {"KEY_ENTER", 0, kKeyEnter},
      {"", U'\x7F', kKeyBackspace},
      {"", U'\b', kKeyBackspace},
      {"KEY_BACKSPACE", 0, kKeyBackspace},
      {"", U'\t', kKeyTab},
      {"", U'\x1B', kKeyEsc},
      {"", U'\x11', kKeyCtrlQ},
      {"", U'\x19', kKeyCtrlY},
      {"", U'\x03', kKeyCtrlC},
      {"", U'\0', 0x0300},  // Ctrl-@ must not read as "no key"
      {"", U'\u00E9', 130},
      {"", U'\u00C4', 142},
      {"", U'\u00DF', 225},
      {"", U'\u00BD', 171},
      {"", U'\u00A0', 255},
      {"", U'\u263A', kKeyNone},  // its code would be Ctrl-A
      {"", U'\u2302', kKeyNone},  // its code would be DEL
      {"", U'\u4E2D', kKeyNone},
      {"", U'\u0080', kKeyNone},
      {"KEY_BTAB", 0, kKeyShiftTab},
      {"KEY_F(1)", 0, kKeyF1},
      {"KEY_F(2)", 0, kKeyF2},
      {"KEY_F(3)", 0, 0x3D00},
      {"KEY_F(10)", 0, 0x4400},
      {"KEY_F(11)", 0, 0x8500},
      {"KEY_F(12)", 0, 0x8600},
      {"KEY_F(13)", 0, 0x5400},  // Shift-F1
      {"KEY_F(24)", 0, 0x8800},  // Shift-F12
      {"KEY_F(25)", 0, 0x5E00},  // Ctrl-F1
      {"KEY_F(49)", 0, 0x6800},  // Alt-F1
      {"KEY_F(60)", 0, 0x8C00},  // Alt-F12
      {"KEY_HOME", 0, kKeyHome},
      {"KEY_UP", 0, kKeyUp},
      {"KEY_LEFT", 0, kKeyLeft},
      {"KEY_RIGHT", 0, kKeyRight},
      {"KEY_END", 0, kKeyEnd},
      {"KEY_DOWN", 0, kKeyDown},
      {"KEY_IC", 0, kKeyIns},
      {"KEY_DC", 0, kKeyDel},
      {"KEY_PPAGE", 0, 0x4900},
      {"KEY_NPAGE", 0, 0x5100},
      {"KEY_A1", 0, kKeyHome},
      {"KEY_SLEFT", 0, kKeyLeft},
      {"kLFT5", 0, kKeyCtrlLeft},
      {"kRIT5", 0, kKeyCtrlRight},
      {"kEND5", 0, kKeyCtrlEnd},
      {"kHOM5", 0, 0x7700},
      {"KEY_MOUSE", 0, kKeyNone},
      {"KEY_F(37)", 0, kKeyNone},
      {"kLFT3", 0, kKeyNone},
  };
  for (const auto& c : cases) {
    const std::string name = c.key_name;
    const std::string text =
        name.empty() ? KeyTextForCharacter(c.character) : KeyTextForKeyName(name);
    EXPECT_EQ(text, TextOf(c.key_code))
        << (name.empty() ? "character " + std::to_string(c.character) : name);
  }
}

// The key texts that typed bytes give, with "~" for every byte taken with a
// drop (the short tone), once the bytes are all in and nothing more follows.
std::string Decoded(std::string_view bytes) {
  TypedTextDecoder decoder;
  std::string out;
  for (const char byte : bytes) {
    const TypedTextDecoder::Step step = decoder.Take(static_cast<std::uint8_t>(byte));
    if (step.dropped) out += '~';
    out += step.key_text;
  }
  if (decoder.Flush()) out += '~';
  return out;
}

TEST(TypedTextDecoder, PutsCharactersTogetherAndDropsWhatDoesNotDecode) {
  const struct {
    std::string_view bytes;
    std::string_view keys;
  } cases[] = {
      {"abc\r", "abc\r"},
      {"\xC3\xA9t\xC3\xA9", "\x82t\x82"},  // été
      {"\xE2\x95\x94", "\xC9"},            // a three-byte glyph
      {"\xF0\x9F\x98\x80x", "x"},          // four bytes, no code page 437 byte
      {"\xE9", "~"},                       // a Latin-1 é alone
      {"\xE9t\xE9", "~t~"},                // Latin-1 text
      {"\xFFq", "~q"},
      {"\xC0\x80\xC1\xBF", "~~~~"},  // overlong forms
      {"\xE0\x80\x80", "~~"},        // one tone for the lead and the byte after it
      {"\xED\xA0\x80", "~~"},        // a surrogate
      {"\xF4\x90\x80\x80", "~~~"},   // past U+10FFFF
      {"\x80\xBFz", "~~z"},          // continuations without a lead
      {"\xC3\xC3\xA9", "~\x82"},     // a lead where a continuation belongs
      {"\xE2\x95\r", "~\r"},         // a character cut short by Enter
  };
  for (const auto& c : cases)
    EXPECT_EQ(Decoded(c.bytes), c.keys) << ::testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace tallyroot
