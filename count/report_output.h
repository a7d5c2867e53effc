#pragma once

#include <cstdint>
#include <optional>

#include "count/report.h"

namespace tallyroot {

// Report destinations.
inline constexpr std::int16_t kScreenOnly = 1;
inline constexpr std::int16_t kPrinterAndScreen = 2;
inline constexpr std::int16_t kFileAndScreen = 3;

// The program's colour pairs: normal for the report lines, message for the
// header and for what the user must notice.
inline constexpr ColourPair kNormalColours{7, 1};
inline constexpr ColourPair kMessageColours{14, 4};

// Where the copy of the report goes: the printer, the report file, or
// nowhere (screen only).
std::optional<Output> CopyOutput(Report& report);

// Ends the copy after its last line: closes the report file, or ends the
// printed report's document so that it goes out as one job.
void FinishCopy(Console& console, Report& report);

}  // namespace tallyroot
