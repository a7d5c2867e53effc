#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyroot {

// The oddities of a GEDCOM file that do not stop a count.
enum class GedcomWarningKind : std::uint8_t {
  kMissingRecord,         // a FAMC, FAMS, HUSB, WIFE or CHIL link to a record not in the file
  kSeveralBirthFamilies,  // an individual with more than one birth family: the first is used
  kUnknownCharacterSet,   // HEAD CHAR names no set the reader knows: read as UTF-8
  kInvalidBytes,          // bytes that are no character of the file's set
  kLineWithoutLevel,      // a line that starts with no level number: skipped
  kDuplicateXref,         // a record whose cross-reference an earlier record has
  kCutShort,              // the file ends without TRLR
  kLongLine,              // a line longer than the reader keeps: the rest was skipped
};
inline constexpr std::size_t kGedcomWarningKinds = 8;

// One occurrence: its kind, its line, and what it names (the missing or
// duplicate cross-reference, the set's name, how many bytes), if anything.
struct GedcomWarning {
  GedcomWarningKind kind;
  std::uint64_t line;
  std::string subject;
};

// Every warning of a file: counted per kind with its first line, and each
// occurrence in the order of the file (the first kMaxKept of them: a file
// of nothing but bad bytes must not fill the memory with their list).
struct GedcomWarnings {
  static constexpr std::size_t kMaxKept = 1'000'000;

  std::array<std::uint64_t, kGedcomWarningKinds> counts{};
  std::array<std::uint64_t, kGedcomWarningKinds> first_lines{};
  std::vector<GedcomWarning> each;
  std::uint64_t not_kept = 0;

  // Counts `amount` of `kind` at `line` (invalid bytes come in numbers).
  void Add(GedcomWarningKind kind, std::uint64_t line, std::string subject = {},
           std::uint64_t amount = 1);
  std::uint64_t Count(GedcomWarningKind kind) const;
};

// One line per kind that occurred, in the order of the kinds: "3 links to
// records not in the file, the first on line 12".
std::vector<std::string> WarningSummary(const GedcomWarnings& warnings);

// One occurrence as a line: "line 12: a link to @F9@, which is not in the
// file".
std::string DescribeWarning(const GedcomWarning& warning);

}  // namespace tallyroot
