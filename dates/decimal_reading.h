#pragma once

#include <cstdint>
#include <string_view>

namespace tallyroot {

// Decimal reading of a text: blanks, tabs, LF and CR are skipped wherever
// they stand; a number (sign, digits, fraction, exponent) is read up to the
// first character that cannot continue it; no number gives 0. The value is
// rounded to the nearest integer, halves to even, and clamped to 32 bits.
std::int32_t ReadDecimal(std::string_view text);

}  // namespace tallyroot
