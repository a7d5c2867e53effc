#include "platform/files/name_match.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/text/cp437.h"
#include "platform/text/utf8_decode.h"

namespace tallyroot {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameByteIgnoringCase(char a, char b) { return AsciiLower(a) == AsciiLower(b); }

// The next character of a host name, taken off its front: a UTF-8 sequence,
// or a byte that starts none read as code page 437, as a name written on DOS
// and copied unconverted holds it.
char32_t TakeCharacter(std::string_view& name) {
  std::size_t length = 0;
  const std::optional<char32_t> code_point = DecodeUtf8(name, length);
  const char32_t character =
      code_point ? *code_point : Cp437Glyph(static_cast<std::uint8_t>(name.front()));
  name.remove_prefix(length);
  return character;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    if (FoldCp437Case(TakeCharacter(a)) != FoldCp437Case(TakeCharacter(b))) return false;
  }
  return a.empty() && b.empty();
}

// Greedy matching with one point of return: on a mismatch the last "*" takes
// one more byte. That is linear in practice and never recurses, whatever the
// mask holds.
bool NameMatchesMask(std::string_view name, std::string_view mask) {
  std::size_t n = 0;
  std::size_t m = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_name = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      star = m++;
      star_name = n;
    } else if (m < mask.size() && (mask[m] == '?' || SameByteIgnoringCase(mask[m], name[n]))) {
      ++m;
      ++n;
    } else if (star != std::string_view::npos) {
      m = star + 1;
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace tallyroot
