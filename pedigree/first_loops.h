#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pedigree/first_loop.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot {

// The first loop of every person's walk over a tree, as FindFirstLoop gives
// it for one walk. Both by person; both empty when no one in the tree is
// his own ancestor.
struct FirstLoops {
  std::vector<std::uint32_t> generation;  // 0: his walk has no loop
  std::vector<std::int32_t> individual;
};

// The first loop of `person`'s walk, none when it has no loop.
std::optional<FirstLoop> FirstLoopOf(const FirstLoops& loops, std::int32_t person);

// The first loops of persons 0 to `highest` of `source` in one pass over
// the tree, reading each person's parents once, so that a census need not
// search each walk's ancestry: the strongly connected components ancestors
// first (Tarjan's, without recursion); in each component with a loop, the
// shortest loop through each member (breadth first inside it) and then the
// best of each member's own loop and his parents' first loops one
// generation on (Dijkstra's, inside the component); below, a person's is
// the best of his parents' one generation on. Best: the earliest
// generation, then the individual nearest the walk's start, then the lowest
// person number, as FindFirstLoop has it.
FirstLoops FindFirstLoops(PedigreeSource& source, std::int32_t highest);

}  // namespace tallyroot
