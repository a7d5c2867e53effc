#pragma once

#include <cstdint>
#include <string_view>

#include "dates/packed_date.h"

namespace tallyroot {

// The stored form of a typed date (not empty): day, month word, year and
// qualifier by fixed rules; the fourth byte is always 0.
PackedDate EncodeDate(std::string_view text);
// A text of binary digits as a 16-bit value: padded on the left to 16, only
// the last 16 count, the first is bit 15.
std::int16_t BitsToWord(std::string_view bits);

}  // namespace tallyroot
