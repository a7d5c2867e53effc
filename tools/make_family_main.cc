// tallyroot-makefamily PEOPLE [SEED]: writes the description of a made-up
// population of PEOPLE individuals (up to 32767) for tallyroot-builddb.

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "tools/made_up_family.h"

namespace {

// Turns a head count and an optional seed into a family description on standard output. Both
// numbers must parse before MadeUpFamily is called. The exit status is 0 on success, 2 for bad
// arguments and 1 when generating or writing fails.
template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Conversion stops at the first character that does not fit, so "12x" yields 12 but is refused
  // because end falls short of the text; a value too large for Number sets error.
  return error == std::errc() && end == text.data() + text.size();
}

constexpr char kUsage[] = "usage: tallyroot-makefamily PEOPLE [SEED]\n";
constexpr char kHelp[] =
    "Writes to standard output the description of a made-up population of\n"
    "PEOPLE individuals (1 to 32767) over some fourteen generations, with the\n"
    "cousin marriages, missing parents and deleted records of a real family\n"
    "file. The same SEED (a whole number) gives the same family every time.\n"
    "tallyroot-builddb turns the description into a database:\n"
    "\n"
    "  tallyroot-makefamily 2000 > family.txt\n"
    "  tallyroot-builddb family.txt family/\n"
    "  tallyroot --count all --database family/\n";

}  // namespace

int main(int argc, char** argv) {
  std::int32_t people = 0;
  std::uint32_t seed = 20261225;
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage << kHelp;
    return std::cout.flush() ? 0 : 1;
  }
  // The third argument is parsed only when present, so otherwise seed keeps its default.
  if (argc < 2 || argc > 3 || !ParseNumber(argv[1], people) ||
      (argc == 3 && !ParseNumber(argv[2], seed))) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    std::cout << tallyroot::MadeUpFamily(people, seed);
  } catch (const std::exception& fault) {
    std::cerr << "tallyroot-makefamily: " << fault.what() << "\n";
    return 1;
  }
  // Flushing first lets a late write error, such as a full disk, reach the exit status.
  return std::cout.flush() ? 0 : 1;
}
