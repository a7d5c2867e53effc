// tallyroot-makegedcom [--ansel] [--notes N] PEOPLE [SEED]: writes a made-up
// GEDCOM file of PEOPLE individuals to standard output.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string_view>

#include "tools/made_up_gedcom.h"

namespace {

// Reads leading options, then PEOPLE and an optional SEED, and streams the generated GEDCOM text
// straight to standard output. Options must come first, because scanning ends at the first
// argument without a dash. Bad arguments give status 2, and generating or writing failures give 1.
constexpr const char* kUsage = "usage: tallyroot-makegedcom [--ansel] [--notes N] PEOPLE [SEED]\n";
constexpr const char* kHelp =
    "Writes a made-up GEDCOM 5.5.1 file of PEOPLE individuals to standard output, for\n"
    "the reader's tests and benchmarks: a family of many generations whose cousins\n"
    "marry, with names (some accented), sex, births before today, deaths, places,\n"
    "marriages, source citations and SOUR records, FAMC and FAMS links, and N note\n"
    "paragraphs per individual split over CONC lines (default 1). The same SEED gives\n"
    "the same file.\n"
    "\n"
    "  --ansel     write the text in ANSEL (CHAR ANSEL) instead of UTF-8\n"
    "  --notes N   note paragraphs per individual (0 for none)\n"
    "  -h, --help  show this text\n";

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  auto set = tallyroot::MadeUpSet::kUtf8;
  int notes = 1;
  int at = 1;
  // A negative PEOPLE also starts with a dash, so it lands here as an unknown option and gets the
  // usage text.
  for (; at < argc && argv[at][0] == '-'; ++at) {
    const std::string_view option = argv[at];
    if (option == "-h" || option == "--help") {
      std::cout << kUsage << kHelp;
      return 0;
    }
    if (option == "--ansel") {
      set = tallyroot::MadeUpSet::kAnsel;
    } else if (option == "--notes" && at + 1 < argc && ParseNumber(argv[at + 1], notes)) {
      // Steps over the value just parsed; otherwise the loop would end on it and take it for
      // PEOPLE.
      ++at;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  std::int32_t people = 0;
  std::uint32_t seed = 20261225;
  // For "--notes 2 500 7", argc is 5 and at is 3, leaving two arguments: 500 people and seed 7.
  if (argc - at < 1 || argc - at > 2 || !ParseNumber(argv[at], people) ||
      (argc - at == 2 && !ParseNumber(argv[at + 1], seed))) {
    std::cerr << kUsage;
    return 2;
  }
  // Must precede any output on this path; it lets cout buffer for itself, apart from C stdio.
  std::ios::sync_with_stdio(false);
  try {
    tallyroot::WriteMadeUpGedcom(people, seed, set, notes, std::cout);
  } catch (const std::exception& fault) {
    // Part of the file may already have been written by now, so callers must check the status.
    std::cerr << "tallyroot-makegedcom: " << fault.what() << "\n";
    return 1;
  }
  return std::cout.flush() ? 0 : 1;
}
