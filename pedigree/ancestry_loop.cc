#include "pedigree/ancestry_loop.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <vector>

#include "database/readers.h"
#include "pedigree/parents.h"
#include "pedigree/record_pedigree_source.h"

namespace tallyroot {
namespace {

// Every valid parent RIN is a positive 16-bit number, so marks for all of
// them take a fixed 4 KB whatever the database or the generation sizes.
constexpr std::size_t kRinMarks = std::numeric_limits<std::int16_t>::max() + std::size_t{1};

// The highest RIN a list can hold: a parent value is a 16-bit number.
constexpr std::int32_t kHighestListRin = std::numeric_limits<std::int16_t>::max();

// Sound pedigrees rarely reach this deep; past it the walk makes sure the
// ancestry does not loop before it goes on.
constexpr int kDeepestUncheckedGeneration = 60;

// One ancestor on the path being followed, with the parents still to visit.
struct PathStep {
  std::int32_t rin;
  Parents parents;
  std::uint8_t next = 0;
};

}  // namespace

// A depth-first search over distinct ancestors: a parent already on the path
// from the start closes a loop. Each ancestor is entered once, so the search
// costs two record reads per distinct ancestor, and the path never holds a
// RIN twice, so it is at most 32767 steps long.
bool AncestryLoops(PedigreeSource& source, const Parents& parents) {
  std::bitset<kRinMarks> on_path;
  std::bitset<kRinMarks> finished;
  std::vector<PathStep> path{{0, parents}};
  while (!path.empty()) {
    PathStep& step = path.back();
    if (step.next == step.parents.size()) {
      on_path.reset(step.rin);
      finished.set(step.rin);
      path.pop_back();
      continue;
    }
    const std::int32_t parent = step.parents[step.next++];
    if (parent == 0 || finished.test(parent)) continue;
    if (on_path.test(parent)) return true;
    on_path.set(parent);
    path.push_back({parent, source.ParentsOf(parent)});
  }
  return false;
}

bool AncestryLoops(std::string_view folder, std::int32_t highest_rin, std::int16_t parents_marriage,
                   IndividualRecord& individual, MarriageRecord& marriage) {
  ReadMarriage(folder, parents_marriage, marriage);
  const Parents parents = Widened(ValidParents(marriage, highest_rin));
  RecordPedigreeSource source(folder, highest_rin, individual, marriage);
  return AncestryLoops(source, parents);
}

// In a damaged database where someone is his own ancestor no generation is
// ever empty. Such a loop either makes a generation outgrow the RINs a list
// can name (at most 32767, or HighestRin when lower), or carries the walk
// past generation 60.
bool CallsForLoopCheck(int generation, std::int32_t count, std::int32_t highest_rin) {
  return count > std::min(highest_rin, kHighestListRin) || generation > kDeepestUncheckedGeneration;
}

}  // namespace tallyroot
