/*
 * Encodes one code point in one to four bytes, the fewest that hold its value.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tallyroot {

// Appends code point `character` (a valid one) to `utf8` in UTF-8.
inline void AppendUtf8(char32_t character, std::string& utf8) {
  const auto c = static_cast<std::uint32_t>(character);
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    // The lead byte takes the bits above the low six: U+00E9 gives 0xC3, then 0xA9.
    utf8 += static_cast<char>(0xC0 | (c >> 6));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Four, six and six bits: U+20AC gives 0xE2 0x82 0xAC.
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | (c >> 18));
    utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace tallyroot
