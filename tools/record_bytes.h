#pragma once

#include <array>
#include <cstdint>

#include "database/records.h"

namespace tallyroot {

// The stored bytes of an in-memory record, field for field: the inverse of
// ParseIndividual and ParseMarriage.
std::array<std::uint8_t, kIndividualRecordLength> IndividualBytes(const IndividualRecord& record);
std::array<std::uint8_t, kMarriageRecordLength> MarriageBytes(const MarriageRecord& record);

}  // namespace tallyroot
