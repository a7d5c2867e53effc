#pragma once

#include <array>
#include <cstdint>

namespace tallyroot {

// A stored date: B0..B2 hold Year (12 bits), MonthCode (5), Day (5) and
// Qualifier (2) from the most significant end; B3 is the second-year offset.
using PackedDate = std::array<std::uint8_t, 4>;

}  // namespace tallyroot
