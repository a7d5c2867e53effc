// tallyroot-makefamily [--shape family|chain|loops] PEOPLE [SEED]: writes the
// description of a made-up population of PEOPLE individuals (up to 32767)
// for tallyroot-builddb: a realistic family, one line of descent, or the
// family with 30 % of its couples made their own descendants.

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "tools/made_up_family.h"

namespace {

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

constexpr char kUsage[] =
    "usage: tallyroot-makefamily [--shape family|chain|loops] PEOPLE [SEED]\n";
constexpr char kHelp[] =
    "Writes to standard output the description of a made-up population of\n"
    "PEOPLE individuals (1 to 32767) over some fourteen generations, with the\n"
    "cousin marriages, missing parents and deleted records of a real family\n"
    "file. The same SEED (a whole number) gives the same family every time.\n"
    "--shape chain writes one line of descent instead (RIN n the son of\n"
    "RIN n + 1), and --shape loops the family with 30 % of its couples given\n"
    "a spouse born after them, which makes most of them their own ancestors.\n"
    "tallyroot-builddb turns the description into a database:\n"
    "\n"
    "  tallyroot-makefamily 2000 > family.txt\n"
    "  tallyroot-builddb family.txt family/\n"
    "  tallyroot --count all --database family/\n";

constexpr std::uint32_t kLoopPercent = 30;

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage << kHelp;
    return std::cout.flush() ? 0 : 1;
  }
  std::string_view shape = "family";
  int first = 1;
  if (argc >= 3 && std::string_view(argv[1]) == "--shape") {
    shape = argv[2];
    first = 3;
  }
  const int numbers = argc - first;
  std::int32_t people = 0;
  std::uint32_t seed = 20261225;
  if (numbers < 1 || numbers > 2 || !ParseNumber(argv[first], people) ||
      (numbers == 2 && !ParseNumber(argv[first + 1], seed)) ||
      (shape != "family" && shape != "chain" && shape != "loops")) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    if (shape == "chain") {
      std::cout << tallyroot::ChainFamily(people);
    } else {
      std::cout << tallyroot::MadeUpFamily(people, seed, shape == "loops" ? kLoopPercent : 0);
    }
  } catch (const std::exception& fault) {
    std::cerr << "tallyroot-makefamily: " << fault.what() << "\n";
    return 1;
  }
  return std::cout.flush() ? 0 : 1;
}
