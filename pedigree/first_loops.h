#pragma once

#include <cstdint>
#include <vector>

#include "pedigree/pedigree_source.h"

namespace tallyroot {

// For each person 0 to `highest` of `source`, whether he is on a loop of
// the ancestry or has an ancestor who is: only their walks can end in a
// loop, so a census finds this once for the whole tree and checks the
// others' ancestries no further. One pass (Tarjan's, without recursion),
// reading each person's parents once.
std::vector<bool> MarkLoopAncestries(PedigreeSource& source, std::int32_t highest);

}  // namespace tallyroot
