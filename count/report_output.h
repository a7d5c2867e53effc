#pragma once

#include <optional>

#include "count/report.h"

namespace tallyroot {

// Where the copy of the report goes: the printer, the report file, or
// nowhere (screen only).
std::optional<Output> CopyOutput(Report& report);

// Ends the copy after its last line: closes the report file, or ends the
// printed report's document so that it goes out as one job.
void FinishCopy(Console& console, Report& report);

}  // namespace tallyroot
