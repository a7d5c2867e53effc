#include "platform/name_match.h"

#include <cstddef>

namespace tallyroot {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameByteIgnoringCase(char a, char b) { return AsciiLower(a) == AsciiLower(b); }

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameByteIgnoringCase(a[i], b[i])) return false;
  }
  return true;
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
