#include "count/ancestry_loop.h"

#include <bitset>
#include <limits>
#include <vector>

#include "count/parents.h"
#include "database/readers.h"

namespace tallyroot {
namespace {

// Every valid parent RIN is a positive 16-bit number, so marks for all of
// them take a fixed 4 KB whatever the database or the generation sizes.
constexpr std::size_t kRinMarks = std::numeric_limits<std::int16_t>::max() + std::size_t{1};

// One ancestor on the path being followed, with the parents still to visit.
struct PathStep {
  std::int16_t rin;
  Parents parents;
  std::uint8_t next = 0;
};

}  // namespace

// A depth-first search over distinct ancestors: a parent already on the path
// from the start closes a loop. Each ancestor is entered once, so the search
// costs two record reads per distinct ancestor, and the path never holds a
// RIN twice, so it is at most 32767 steps long.
bool AncestryLoops(std::string_view folder, std::int32_t highest_rin, std::int16_t parents_marriage,
                   IndividualRecord& individual, MarriageRecord& marriage) {
  std::bitset<kRinMarks> on_path;
  std::bitset<kRinMarks> finished;
  ReadMarriage(folder, parents_marriage, marriage);
  std::vector<PathStep> path{{0, ValidParents(marriage, highest_rin)}};
  while (!path.empty()) {
    PathStep& step = path.back();
    if (step.next == step.parents.size()) {
      on_path.reset(step.rin);
      finished.set(step.rin);
      path.pop_back();
      continue;
    }
    const std::int16_t parent = step.parents[step.next++];
    if (parent == 0 || finished.test(parent)) continue;
    if (on_path.test(parent)) return true;
    on_path.set(parent);
    path.push_back({parent, ReadParents(folder, parent, highest_rin, individual, marriage)});
  }
  return false;
}

}  // namespace tallyroot
