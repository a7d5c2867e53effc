#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tallyroot {

// One line of a GEDCOM file taken apart, as views into its bytes: level,
// cross-reference (without its @ signs), tag and value.
struct GedcomLine {
  bool has_level = false;  // false for a blank line or one that starts with no number
  std::uint32_t level = 0;
  std::string_view xref;
  std::string_view tag;
  std::string_view value;
};

// Takes `line` (without its line end) apart. Leading blanks, several blanks
// between the parts and trailing blanks are allowed, as real exports write
// them; the value is all that follows the one blank after the tag (a CONC
// piece's blanks are part of the text it joins).
GedcomLine ParseGedcomLine(std::string_view line);

// The cross-reference `value` points to (without its @ signs), or empty when
// it is no pointer. GEDCOM 7's @VOID@ comes back as "VOID".
std::string_view PointerTarget(std::string_view value);

// `text` without the blanks it starts and ends with.
std::string_view TrimBlanks(std::string_view text);

// Whether `tag` is `name`, compared in place: a tag is a few bytes, and the
// reader asks this of nearly every line.
template <std::size_t N>
bool IsTag(std::string_view tag, const char (&name)[N]) {
  return tag.size() == N - 1 && std::memcmp(tag.data(), name, N - 1) == 0;
}

// Whether `text` is `upper` in any case; `upper` is ASCII upper case.
bool EqualsIgnoringCase(std::string_view text, std::string_view upper);

}  // namespace tallyroot
