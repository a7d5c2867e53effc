#pragma once

#include <ostream>

#include "batch/batch_options.h"
#include "batch/progress_line.h"
#include "console/text_console.h"

namespace tallyroot {

// The count of options.person (or with options.all, the census) in the
// GEDCOM file or GEDZIP archive options.database: read whole into memory,
// its warnings summarised on `err` (each one with options.warnings), then
// walked by the pedigree engine. The forms, the refusals' exit status and
// the errors are those of a Stemhold count; nothing but the chosen output
// is written. A file that is not GEDCOM raises GedcomError.
int CountInGedcom(Console& console, const BatchCountOptions& options, std::ostream& out,
                  std::ostream& err, ProgressLine& progress);

}  // namespace tallyroot
