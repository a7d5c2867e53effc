#pragma once

#include <cstdint>
#include <string_view>

#include "count/report.h"
#include "count/walk_consumer.h"
#include "database/records.h"

namespace tallyroot {

// Counts the ancestors of `rin` generation by generation: the parents of the
// marriage `parents_marriage` are generation 2, and list n (TR01.LST,
// TR02.LST, ...) holds generation n + 1, each built from the parents of the
// one before. The lists go in `folder`, or in a private scratch folder when
// `folder` cannot be written, and are deleted (mask TR0*.LST) at the end.
// Tells `consumer` every line's parent places and every generation with
// entries, then the last generation and the total; a marriage without valid
// parents is NoParents instead (no list is made or deleted), and an ancestry
// that loops back on itself stops the count with what was counted.
void WalkAncestors(WalkConsumer& consumer, std::string_view folder, std::int32_t rin,
                   std::int32_t highest_rin, std::int16_t parents_marriage,
                   IndividualRecord& individual, MarriageRecord& marriage);

// The walk reported on the screen and in the report's copy (ScreenReport).
void WalkAncestors(Console& console, Report& report, std::string_view folder, std::int32_t rin,
                   std::int32_t highest_rin, std::int16_t parents_marriage,
                   IndividualRecord& individual, MarriageRecord& marriage);

}  // namespace tallyroot
