#pragma once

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

// A function key, by the terminal library's name for it: "KEY_UP",
// "KEY_F(1)", "KEY_BTAB", or a terminal-specific name such as "kLFT5".
std::string KeyTextForKeyName(std::string_view key_name);

}  // namespace tallyroot
