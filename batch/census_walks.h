#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/snapshot.h"
#include "pedigree/pedigree_figures.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot {

// How the walk of one individual ended, as a single count of it ends.
struct CensusWalk {
  WalkTotals totals;  // after an error, of the generations completed
  int error = 0;      // the run-time error that ended the walk, 0 for none
};

// The walks of `people` (ascending RINs of `snapshot`, none above 32767),
// indexed like them. They run on every core; someone with one valid parent
// whose walk ended complete is worked out from that parent's totals instead
// of walked again, which turns a long line of descent from a walk per
// person down its whole length into one step per person. `waiting` is
// called now and then on this thread with how many are done, and may throw
// (a noted signal): the walks then stop and the exception goes on. An error
// other than a walk's run-time error (out of memory) is raised here.
// The people of a census: a source for each worker (over one store all
// share, read only), the highest person number a walk's loop check takes,
// and how many person numbers the walks' tables hold.
struct CensusSource {
  std::function<std::unique_ptr<PedigreeSource>()> make;
  std::int32_t highest_rin = 0;
  std::int32_t people = 0;
};

// The same for any source, `people` ascending person numbers up to
// census.people.
std::vector<CensusWalk> WalkEveryone(const CensusSource& census,
                                     const std::vector<std::int32_t>& people,
                                     const std::function<void(std::int64_t done)>& waiting);

std::vector<CensusWalk> WalkEveryone(const DatabaseSnapshot& snapshot,
                                     const std::vector<std::int32_t>& people,
                                     const std::function<void(std::int64_t done)>& waiting);

}  // namespace tallyroot
