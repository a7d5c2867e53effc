#pragma once

#include <ostream>
#include <string>

#include "batch/batch_options.h"
#include "batch/progress_line.h"
#include "database/snapshot.h"
#include "gedcom/gedcom_tree.h"

namespace tallyroot {

// The census (--count all): one row for every individual of the database
// that is not deleted, in RIN order, each walked in memory over one
// snapshot of the database files, with the same figures and stopping rule
// as a single count. A row whose walk ends in a run-time error says so and
// the census goes on; then one line on `err` tells how many did. Rows go
// in `options.format` to `options.output` or `out`, dated `date`
// (YYYY-MM-DD); `progress` shows how far it has got. Gives the exit status:
// 0, or 1 when a row ended in an error. An error of the snapshot or the
// output is raised.
int CountEveryone(const BatchCountOptions& options, const std::string& date, std::ostream& out,
                  std::ostream& err, ProgressLine& progress);

// The census of a GEDCOM file read into `tree`: one row for every
// individual, in the order of the file, keyed by its cross-reference (id).
int CountEveryone(const GedcomTree& tree, const BatchCountOptions& options, const std::string& date,
                  std::ostream& out, std::ostream& err, ProgressLine& progress);

// The RINs the census counts: 1 to HighestRin, but never above 32767, the
// highest a parent field can name.
std::int32_t HighestCensusRin(const DatabaseSnapshot& snapshot);

}  // namespace tallyroot
