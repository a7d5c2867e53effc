#include "platform/text/utf8_text.h"

#include <cstdint>

#include "platform/text/cp437.h"

namespace tallyroot {

namespace {

// Every glyph lies in the Basic Multilingual Plane: three bytes at most.
void AppendUtf8(char32_t code_point, std::string& out) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (code_point < 0x80) {
    out += byte(code_point);
  } else if (code_point < 0x800) {
    out += byte(0xC0 | (code_point >> 6));
    out += byte(0x80 | (code_point & 0x3F));
  } else {
    out += byte(0xE0 | (code_point >> 12));
    out += byte(0x80 | ((code_point >> 6) & 0x3F));
    out += byte(0x80 | (code_point & 0x3F));
  }
}

}  // namespace

std::string Utf8FromCp437(std::string_view cp437) {
  std::string text;
  text.reserve(cp437.size());
  for (const char c : cp437) AppendUtf8(Cp437Glyph(static_cast<std::uint8_t>(c)), text);
  return text;
}

std::size_t Utf8Characters(std::string_view utf8) {
  // Every byte but the continuation bytes 10xxxxxx starts a character.
  constexpr unsigned char kContinuationMask = 0xC0;
  constexpr unsigned char kContinuation = 0x80;
  std::size_t characters = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & kContinuationMask) != kContinuation) ++characters;
  }
  return characters;
}

}  // namespace tallyroot
