#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "database/records.h"

namespace tallyroot {

// Why a count cannot start, in the words the screen shows them (the screen
// adds its "Hit <Enter>"); nothing when it can.

// What the screen adds to a refusal before it waits for a key.
inline constexpr char kRefusalKeyPrompt[] = "  Hit <Enter>";

// "RINs must be between 1 and HighestRin ." for a RIN outside 1..highest_rin.
std::optional<std::string> RinRangeRefusal(std::int32_t rin, std::int32_t highest_rin);

// A deleted individual, or one without a parents' marriage.
std::optional<std::string> IndividualRefusal(const IndividualRecord& individual);

}  // namespace tallyroot
