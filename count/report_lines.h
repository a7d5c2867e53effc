#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "count/report.h"
#include "pedigree/line_count.h"

namespace tallyroot {

// The closing lines of a walk stopped because the ancestry loops back on
// itself, with what was counted up to `generation`; the copy is finished
// before the wait for a key.
void ReportAncestryLoop(Console& console, Report& report, std::int16_t generation,
                        std::int32_t total);

// The report's lines on one channel, as they go to the screen and the copy.

// The name and date lines centred by blanks in front, as the copy has them.
void WriteHeaderLines(Console& console, Output out, const std::string& name_line,
                      const std::string& date_line);
// "Generation # n has count for percent percent out of 2^(n-1)".
void WriteGenerationLine(Console& console, Output out, std::int16_t generation, std::int32_t count);
// The last generation, the total and the first empty generation.
void WriteClosingLines(Console& console, Output out, std::int16_t generation, std::int32_t total);
// The loop message, where counting stopped and what was counted.
void WriteLoopLines(Console& console, Output out, std::int16_t generation, std::int32_t total);

// The same lines for a count without the Stemhold's 32 bits, its numbers
// exact: each in its column while it fits, wider where it is wider.
void WriteExactGenerationLine(Console& console, Output out, std::int32_t generation,
                              const LineCount& count);
void WriteExactClosingLines(Console& console, Output out, std::int32_t generation,
                            const LineCount& total);
void WriteExactLoopLines(Console& console, Output out, std::int32_t generation,
                         const LineCount& total);

// "There are no parents for RIN" and the RIN, with a line end.
void WriteNoParentsLine(Console& console, Output out, std::int32_t rin);
// The same for someone named by a text (a GEDCOM cross-reference).
void WriteNoParentsLine(Console& console, Output out, std::string_view who);

// What the report says when the ancestry loops back on itself.
inline constexpr std::string_view kLoopMessage =
    "The ancestry loops back on itself: an individual is his own ancestor.";

// The template of a generation line's percentage.
inline constexpr std::string_view kPercentTemplate = "###.######";
// The percentage a generation line gives: count out of 2^(generation-1).
double PercentOfPossible(std::int16_t generation, std::int32_t count);
// The same for a count of any size, nearest in a double: the same value
// where the count fits 32 bits, and finite however deep the generation.
double PercentOfPlaces(std::int32_t generation, const LineCount& count);

}  // namespace tallyroot
