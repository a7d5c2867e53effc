#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "batch/stored_totals.h"
#include "database/snapshot.h"
#include "pedigree/pedigree_figures.h"
#include "pedigree/pedigree_source.h"
#include "pedigree/walk_pedigree.h"

namespace tallyroot {

// How the walk of one individual ended, as a single count of it ends.
struct CensusWalk {
  WalkTotals totals;  // after an error, of the generations completed
  int error = 0;      // the run-time error that ended the walk, 0 for none
};

// How a census holds the walk of one person until its row is written.
struct StoredWalk {
  StoredTotals totals;
  std::int16_t error = 0;  // a run-time error's number
  bool shareable = false;  // ended complete: a child may take it over
};

// The walks of a census, by the place of their person among its people.
struct CensusWalks {
  std::vector<std::int32_t> people;
  std::vector<StoredWalk> by_person;  // by person number
  std::size_t size() const { return people.size(); }
  CensusWalk operator[](std::size_t place) const {
    const StoredWalk& walk = by_person[static_cast<std::size_t>(people[place])];
    return {Unstore(walk.totals), walk.error};
  }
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
// share, read only), the Stemhold limits of its walks (none for a source
// without them), and how many person numbers the walks' tables hold.
struct CensusSource {
  std::function<std::unique_ptr<PedigreeSource>()> make;
  std::optional<StemholdLimits> limits;
  std::int32_t people = 0;
};

// The same for any source, `people` ascending person numbers up to
// census.people.
CensusWalks WalkEveryone(const CensusSource& census, const std::vector<std::int32_t>& people,
                         const std::function<void(std::int64_t done)>& waiting);

CensusWalks WalkEveryone(const DatabaseSnapshot& snapshot, const std::vector<std::int32_t>& people,
                         const std::function<void(std::int64_t done)>& waiting);

}  // namespace tallyroot
