#pragma once

#include <cstdint>
#include <string_view>

#include "count/report.h"
#include "database/records.h"

namespace tallyroot {

// Counts the ancestors generation by generation through the lists TR01.LST,
// TR02.LST, ... in `folder` (in a private scratch folder when `folder` cannot
// be written), reporting each generation, and deletes the lists (mask
// TR0*.LST) at the end.
void WalkAncestors(Console& console, Report& report, std::string_view folder, std::int32_t rin,
                   std::int32_t highest_rin, std::int16_t parents_marriage,
                   IndividualRecord& individual, MarriageRecord& marriage);

}  // namespace tallyroot
