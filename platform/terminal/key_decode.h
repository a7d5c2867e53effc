#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyroot {

// Turns what the terminal library reports for one key press into the key text
// of the console: one byte for an ordinary key, a zero byte and the PC scan
// code for an extended key. The empty text means the key has no meaning here
// and is dropped.

// A character key, as the Unicode code point the terminal delivered. CR and
// LF give Enter (13), DEL and BS give Backspace (8); other control codes stand
// as they are; a character outside ASCII gives its code page 437 byte.
std::string KeyTextForCharacter(char32_t code_point);

// Puts typed characters back together from the bytes the terminal sends for
// them (UTF-8), one byte at a time. A byte that cannot belong where it
// stands, and a character whose bytes stop short, are dropped, so that no
// byte the keyboard sends can leave it waiting for ever.
class TypedTextDecoder {
 public:
  struct Step {
    std::string key_text;  // the key text of a character now complete; empty for none
    bool dropped = false;  // bytes that do not decode were dropped (the short tone)
  };
  // Takes the next byte. One that cannot go on the character begun drops that
  // character and then counts on its own.
  Step Take(std::uint8_t byte);
  // No byte followed in time: drops a character begun; true when there was one.
  bool Flush();
  // Whether a character has begun and waits for more bytes.
  bool Pending() const { return missing_ > 0; }

 private:
  Step Start(std::uint8_t byte);

  char32_t code_point_ = 0;
  int missing_ = 0;
  // The range the next byte must lie in; the first continuation byte's range
  // is narrower for some lead bytes (no overlong forms, no surrogates).
  std::uint8_t lowest_next_ = 0;
  std::uint8_t highest_next_ = 0;
};

// A function key, by the terminal library's name for it: "KEY_UP",
// "KEY_F(1)", "KEY_BTAB", or a terminal-specific name such as "kLFT5".
std::string KeyTextForKeyName(std::string_view key_name);

}  // namespace tallyroot
