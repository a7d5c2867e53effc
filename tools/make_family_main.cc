// tallyroot-makefamily PEOPLE [SEED]: writes the description of a made-up
// population of PEOPLE individuals (up to 32767) for tallyroot-builddb.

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

}  // namespace

int main(int argc, char** argv) {
  std::int32_t people = 0;
  std::uint32_t seed = 20261225;
  if (argc < 2 || argc > 3 || !ParseNumber(argv[1], people) ||
      (argc == 3 && !ParseNumber(argv[2], seed))) {
    std::cerr << "usage: tallyroot-makefamily PEOPLE [SEED]\n";
    return 2;
  }
  try {
    std::cout << tallyroot::MadeUpFamily(people, seed);
  } catch (const std::exception& fault) {
    std::cerr << "tallyroot-makefamily: " << fault.what() << "\n";
    return 1;
  }
  return std::cout.flush() ? 0 : 1;
}
