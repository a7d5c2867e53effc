#pragma once

#include <string_view>

#include "dates/packed_date.h"

namespace tallyroot {

// A stored date from readable text: "[BEF|ABT|AFT] [day] [Mon] [year][/year2]"
// (year2 whole or as its last digits, 1750/51), a status word ("SEE NOTES",
// "SUBMITTED", ... "CHILD"), "bytes XX XX XX XX", or nothing (four zero
// bytes). Throws std::invalid_argument for anything else.
PackedDate ParseDateText(std::string_view text);

}  // namespace tallyroot
