#pragma once

#include <ostream>

#include "batch/batch_options.h"
#include "batch/progress_line.h"
#include "console/text_console.h"

namespace tallyroot {

// The count of `options.rin` without the screen: the same checks, walk,
// lists and errors as the screen's count, the result written in the asked
// form to options.output or, when none is named, to `out`; with
// `options.all`, the census of every individual instead (CountEveryone). A
// refusal or an error is one line on `err`. Gives the exit status: 0 when
// counted (to the last generation or to a loop), 1 when refused or failed.
// `console` only carries the date and the channels the walk writes its
// lists through; `progress` shows how far a long count has got.
int CountWithoutScreen(Console& console, const BatchCountOptions& options, std::ostream& out,
                       std::ostream& err, ProgressLine& progress);

// CountWithoutScreen on a console without a terminal, with standard output
// and standard error, and a progress line when standard error is a
// terminal.
int RunBatchCount(const BatchCountOptions& options);

}  // namespace tallyroot
