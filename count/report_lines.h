#pragma once

#include <cstdint>

#include "count/report.h"

namespace tallyroot {

// The closing lines of a walk stopped because the ancestry loops back on
// itself, with what was counted up to `generation`; the copy is finished
// before the wait for a key.
void ReportAncestryLoop(Console& console, Report& report, std::int16_t generation,
                        std::int32_t total);

}  // namespace tallyroot
