#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "batch/batch_formats.h"
#include "batch/batch_options.h"
#include "batch/person_directory.h"
#include "batch/progress_line.h"
#include "platform/clock.h"

namespace tallyroot {

// The sink of a single count's tally in the asked form, whichever source
// `people` looks the individuals up in. Text comes through a sink only as
// the brick walls' table: a count's own text is its report, and svg and
// html have no --brick-walls of their own.
std::unique_ptr<BatchSink> MakeTallySink(const BatchCountOptions& options,
                                         const CountSubject& subject, PersonDirectory& people,
                                         const BatchWrite& write);

// Whether the tally behind the sink must rank its walls: --brick-walls, and
// the fan and the page, which shade the missing places by their weights.
bool TallyRanksWalls(const BatchCountOptions& options);

// csv has no place of its own to say that the count ended at a loop: the
// loop's sentence goes to `err`, after the progress line is cleared.
void SayLoopWhereTheFormCannot(const BatchCountOptions& options, WalkEnding ending,
                               ProgressLine& progress, std::ostream& err);

// YYYY-MM-DD.
std::string IsoDate(const CalendarDate& date);

}  // namespace tallyroot
