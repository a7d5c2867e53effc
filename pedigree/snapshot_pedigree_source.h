#pragma once

#include <cstdint>
#include <vector>

#include "database/snapshot.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot {

// Individuals taken from a snapshot of the database held in memory, for a
// walk of every person: each individual's parents are worked out from its
// records once, at the first ask, and kept, so that walking the same
// ancestor again costs a look-up. Gives and raises what the record readers
// would for the same bytes.
class SnapshotPedigreeSource final : public PedigreeSource {
 public:
  explicit SnapshotPedigreeSource(const DatabaseSnapshot& snapshot);
  char Sex(std::int32_t rin) override;
  Parents ParentsOf(std::int32_t rin) override;

 private:
  struct Kept {
    Parents parents{};
    bool known = false;
  };
  Parents ReadParents(std::int32_t rin) const;

  const DatabaseSnapshot& snapshot_;
  std::vector<char> sex_;  // by RIN, read at the start
  std::vector<Kept> kept_;
};

}  // namespace tallyroot
