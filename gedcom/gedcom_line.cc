#include "gedcom/gedcom_line.h"

namespace tallyroot {

namespace {

// A level of more digits is no level a file means; stopping there keeps the
// number in range.
constexpr std::size_t kLongestLevel = 9;

// Blanks are spaces and tabs; the control bytes below them, which no GEDCOM
// line holds, separate as blanks do (one comparison where there were two).
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  return at;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

GedcomLine ParseGedcomLine(std::string_view line) {
  GedcomLine parsed;
  std::size_t at = 0;
  std::uint32_t level = 0;
  // Nearly every line starts with a one-digit level and one blank.
  if (line.size() >= 2 && line[0] >= '0' && line[0] <= '9' && line[1] == ' ') {
    level = static_cast<std::uint32_t>(line[0] - '0');
    at = 2;
  } else {
    at = SkipBlanks(line, 0);
    const std::size_t digits = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - digits < kLongestLevel) {
      level = level * 10 + static_cast<std::uint32_t>(line[at] - '0');
      ++at;
    }
    // "2nd cousin" on a line of its own is text, not level 2.
    if (at == digits || (at < line.size() && !IsBlank(line[at]))) return parsed;
  }
  at = SkipBlanks(line, at);
  if (at == line.size()) return parsed;
  parsed.has_level = true;
  parsed.level = level;
  if (line[at] == '@') {
    const std::size_t close = line.find('@', at + 1);
    if (close != std::string_view::npos) {
      parsed.xref = line.substr(at + 1, close - at - 1);
      at = SkipBlanks(line, close + 1);
    }
  }
  std::size_t tag_end = at;
  while (tag_end < line.size() && !IsBlank(line[tag_end])) ++tag_end;
  parsed.tag = line.substr(at, tag_end - at);
  if (tag_end < line.size()) parsed.value = line.substr(tag_end + 1);
  return parsed;
}

std::string_view TrimBlanks(std::string_view text) {
  return TrimEnd(text.substr(SkipBlanks(text, 0)));
}

std::string_view PointerTarget(std::string_view value) {
  value = TrimBlanks(value);
  if (value.size() < 3 || value.front() != '@' || value.back() != '@') return {};
  return value.substr(1, value.size() - 2);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

}  // namespace tallyroot
