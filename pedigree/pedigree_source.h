#pragma once

#include <cstdint>

#include "pedigree/parents.h"

namespace tallyroot {

// Where a pedigree walk takes its individuals from: the database files read
// record by record, or a snapshot of them held in memory. Both give what the
// list walk would read, and raise the run-time errors its readers raise.
class PedigreeSource {
 public:
  virtual ~PedigreeSource() = default;
  // The Sex byte of individual `rin` (kDeletedSex when deleted).
  virtual char Sex(std::int32_t rin) = 0;
  // The valid parents of individual `rin`, Spouse1Rin first, as the walk
  // follows them: {0, 0} when deleted or without a parents' marriage.
  virtual Parents ParentsOf(std::int32_t rin) = 0;
};

}  // namespace tallyroot
