/*
 * Decodes the character at the front of a UTF-8 text: the lead byte gives the sequence's size and
 * its top bits, and each continuation byte adds six more. The range checks wait until the whole
 * value is known.
 */
#include "platform/text/utf8_decode.h"

#include <cstdint>

namespace tallyroot {

namespace {

constexpr char32_t kLastOneByte = 0x7F;
constexpr char32_t kLastTwoByte = 0x7FF;
constexpr char32_t kLastThreeByte = 0xFFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationMask = 0xC0;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;

}  // namespace

// Overlong forms, surrogates and code points past U+10FFFF are no valid
// sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& length) {
  // Set before any check, so every refusal leaves 1 and a caller can step past the bad byte.
  length = 1;
  const auto first = static_cast<std::uint8_t>(text[0]);
  std::size_t needed = 0;
  char32_t code_point = 0;
  char32_t smallest = 0;
  if (first <= kLastOneByte) return first;
  if ((first & 0xE0) == 0xC0) {
    needed = 2;
    code_point = first & 0x1F;
    // The least value that needs two bytes: C0 80 gives 0, below 0x80, and is refused.
    smallest = kLastOneByte + 1;
  } else if ((first & 0xF0) == 0xE0) {
    needed = 3;
    code_point = first & 0x0F;
    smallest = kLastTwoByte + 1;
  } else if ((first & 0xF8) == 0xF0) {
    needed = 4;
    code_point = first & 0x07;
    smallest = kLastThreeByte + 1;
  } else {
    return std::nullopt;
  }
  // Keeps the loop from reading past a text that ends mid-sequence.
  if (text.size() < needed) return std::nullopt;
  for (std::size_t i = 1; i < needed; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & kContinuationMask) != kContinuationMark) return std::nullopt;
    // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    code_point = (code_point << kPayloadBits) | (next & kPayloadMask);
  }
  if (code_point < smallest || code_point > kLastCodePoint ||
      (code_point >= kFirstSurrogate && code_point <= kLastSurrogate)) {
    return std::nullopt;
  }
  length = needed;
  return code_point;
}

}  // namespace tallyroot
