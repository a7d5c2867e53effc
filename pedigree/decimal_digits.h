#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tallyroot {

// The decimal digits of a whole number of any size given as 32-bit words,
// least significant first (leading zero words allowed): what the exact
// counts and the Sosa numbers are written as.
std::string DecimalDigits(std::vector<std::uint32_t> words);

}  // namespace tallyroot
