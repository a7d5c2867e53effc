/*
 * Counts a file's warnings per kind and puts them into words. Add raises a kind's count and keeps
 * the occurrence while there is room, so the counts stay right when the list is full.
 * WarningSummary reads just the counts and first lines, while DescribeWarning words a single kept
 * occurrence.
 */
#include "gedcom/gedcom_warnings.h"

namespace tallyroot {

namespace {

struct KindText {
  const char* one;   // after "1 ": "link to a record not in the file"
  const char* many;  // after any other count: "links to records not in the file"
};

// Indexed by the value of GedcomWarningKind, so the entries must stand in the order of the enum.
constexpr std::array<KindText, kGedcomWarningKinds> kTexts = {{
    {"link to a record not in the file", "links to records not in the file"},
    {"individual with several birth families (the first is used)",
     "individuals with several birth families (the first is used)"},
    {"unknown character set (read as UTF-8)", "unknown character sets (read as UTF-8)"},
    {"byte invalid in the file's character set (shown as U+FFFD)",
     "bytes invalid in the file's character set (shown as U+FFFD)"},
    {"line without a level (skipped)", "lines without a level (skipped)"},
    {"duplicate cross-reference (the first record keeps it)",
     "duplicate cross-references (the first record keeps them)"},
    {"file cut short (no TRLR; read as far as it goes)",
     "files cut short (no TRLR; read as far as it goes)"},
    {"line too long (its first 1 MiB read)", "lines too long (their first 1 MiB read)"},
}};

std::size_t Index(GedcomWarningKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

void GedcomWarnings::Add(GedcomWarningKind kind, std::uint64_t line, std::string subject,
                         std::uint64_t amount) {
  // Tested before the count is raised. The first line is that of the first call, not the lowest
  // number, so callers should add in file order.
  if (counts[Index(kind)] == 0) first_lines[Index(kind)] = line;
  counts[Index(kind)] += amount;
  if (each.size() < kMaxKept) {
    // One entry whatever the amount: 5 invalid bytes in one call raise the count by 5 and the list
    // by one.
    each.push_back({kind, line, std::move(subject)});
  } else {
    ++not_kept;
  }
}

std::uint64_t GedcomWarnings::Count(GedcomWarningKind kind) const { return counts[Index(kind)]; }

std::vector<std::string> WarningSummary(const GedcomWarnings& warnings) {
  std::vector<std::string> lines;
  for (std::size_t kind = 0; kind < kGedcomWarningKinds; ++kind) {
    const std::uint64_t count = warnings.counts[kind];
    if (count == 0) continue;
    lines.push_back(std::to_string(count) + " " +
                    (count == 1 ? kTexts[kind].one : kTexts[kind].many) + ", the first on line " +
                    std::to_string(warnings.first_lines[kind]));
  }
  return lines;
}

std::string DescribeWarning(const GedcomWarning& warning) {
  std::string text = "line " + std::to_string(warning.line) + ": ";
  switch (warning.kind) {
    case GedcomWarningKind::kMissingRecord:
      return text + "a link to @" + warning.subject + "@, which is not in the file";
    case GedcomWarningKind::kSeveralBirthFamilies:
      // The subject is printed as it stands, whereas the two other cross-reference kinds get their
      // @ signs added here.
      return text + warning.subject + " has another birth family here; the first is used";
    case GedcomWarningKind::kUnknownCharacterSet:
      return text + "unknown character set \"" + warning.subject + "\", read as UTF-8";
    case GedcomWarningKind::kInvalidBytes:
      return text + warning.subject + " invalid in the file's character set";
    case GedcomWarningKind::kLineWithoutLevel:
      return text + "no level number; the line is skipped";
    case GedcomWarningKind::kDuplicateXref:
      return text + "@" + warning.subject + "@ is the cross-reference of an earlier record";
    case GedcomWarningKind::kCutShort:
      return text + "the file ends here without TRLR";
    case GedcomWarningKind::kLongLine:
      return text + "longer than 1 MiB; the rest of the line is skipped";
  }
  // Reached only by a value outside the enum; a new kind needs its own case above, or its text
  // ends after the line number.
  return text;
}

}  // namespace tallyroot
