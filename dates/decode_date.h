#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dates/packed_date.h"

namespace tallyroot {

// The display text of a stored date, e.g. " 5 Mar 1850", "ABT  5 Mar 1850",
// "SEE NOTES". Never fails.
std::string DecodeDate(PackedDate date);
// "Jan".."Dec" for 1-12, the status words for 13-24, else empty.
std::string MonthOrStatusText(int code);
// Eight characters "0"/"1", most significant first.
std::string ByteToBits(int value);
// The value of a text of binary digits, first character most significant.
std::int16_t BitsToValue(std::string_view bits);

}  // namespace tallyroot
