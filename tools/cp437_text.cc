/*
 * Converts description text to code page 437 in one pass from left to right. Cp437FromUtf8 asks
 * DecodeUtf8 for a sequence at each byte outside ASCII; a decoded character is mapped to one byte,
 * and a byte that starts no valid sequence is copied alone. Text already in code page 437 can
 * therefore pass through, as long as its bytes do not happen to form valid UTF-8.
 */
#include "tools/cp437_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/text/cp437.h"

namespace tallyroot {
namespace {

constexpr unsigned kFirstNonAscii = 0x80;

struct Sequence {
  char32_t code_point;
  std::size_t length;
};

// The UTF-8 sequence at `at`, when a valid one of two to four bytes starts
// there (shortest form only, so stray bytes are not misread).
std::optional<Sequence> DecodeUtf8(std::string_view text, std::size_t at) {
  // The cast keeps bytes from 0x80 up from turning negative where char is signed.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned lead = byte(0);
  std::size_t length = 0;
  char32_t code_point = 0;
  // C0 and C1 are left out because they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // Must come before the loop, which reads up to length - 1 bytes past the lead.
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: C3 BC gives 3, then 3 << 6 | 0x3C = 0xFC, the letter
    // ü.
    code_point = code_point << 6 | (byte(k) & 0x3F);
  }
  // Indexed by length, so E0 80 80, which decodes to 0, fails against 0x800.
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < smallest[length] || code_point > 0x10FFFF) return std::nullopt;
  return Sequence{code_point, length};
}

}  // namespace

std::string Cp437FromUtf8(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<Sequence> sequence =
        static_cast<unsigned char>(text[at]) < kFirstNonAscii ? std::nullopt : DecodeUtf8(text, at);
    if (!sequence) {
      // Advancing by a single byte lets a valid sequence that starts at the next byte still be
      // found.
      bytes += text[at++];
      continue;
    }
    const std::optional<std::uint8_t> code = Cp437FromUnicode(sequence->code_point);
    if (!code) {
      throw std::invalid_argument("\"" + std::string(text.substr(at, sequence->length)) +
                                  "\" has no code page 437 byte");
    }
    bytes += static_cast<char>(*code);
    at += sequence->length;
  }
  return bytes;
}

}  // namespace tallyroot
