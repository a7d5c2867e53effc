#pragma once

#include <cstdint>
#include <optional>

#include "pedigree/pedigree_source.h"

namespace tallyroot {

// Where a walk first holds an individual a second time through a loop of
// the ancestry: the generation (the start alone is generation 1) and that
// individual.
struct FirstLoop {
  std::int64_t generation = 0;
  std::int32_t individual = 0;
};

// The first loop of the ancestry of `start` over `source`, for a source
// without the Stemhold bound on its people: none when no ancestor (nor the
// start) is his own ancestor. A walk that follows P0 = start, P1, ... first
// repeats someone X at Pj = Pi (i < j), so j is at least X's distance from
// the start plus the shortest loop through X; the least of these over the
// individuals on loops gives the generation, j + 1, and the individual
// named is, of those giving it, the nearest the start, then the one of the
// lowest person number. Reads each ancestor's parents once, and costs what
// FindFirstLoops costs over a tree of just that ancestry.
std::optional<FirstLoop> FindFirstLoop(PedigreeSource& source, std::int32_t start);

}  // namespace tallyroot
