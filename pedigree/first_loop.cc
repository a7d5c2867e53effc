#include "pedigree/first_loop.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "pedigree/first_loops.h"

namespace tallyroot {
namespace {

// The ancestry of one start as a tree of its own, its people numbered 1 to
// n in the order of their person numbers, so that the tree pass breaks a
// tie between loops as it does over the whole tree.
class AncestrySource final : public PedigreeSource {
 public:
  AncestrySource(PedigreeSource& source, std::int32_t start) {
    std::unordered_map<std::int32_t, std::int32_t> reached{{start, 0}};
    std::vector<Parents> read;
    people_.push_back(start);
    for (std::size_t at = 0; at < people_.size(); ++at) {
      read.push_back(source.ParentsOf(people_[at]));
      for (const std::int32_t parent : read.back()) {
        if (parent == 0 || !reached.try_emplace(parent, 0).second) continue;
        people_.push_back(parent);
      }
    }
    std::vector<std::size_t> order(people_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, {}, [&](std::size_t i) { return people_[i]; });
    std::vector<std::int32_t> sorted(people_.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
      sorted[place] = people_[order[place]];
      reached[sorted[place]] = static_cast<std::int32_t>(place) + 1;
    }
    parents_.assign(people_.size() + 1, Parents{});
    for (std::size_t i = 0; i < people_.size(); ++i) {
      Parents& parents = parents_[static_cast<std::size_t>(reached[people_[i]])];
      for (std::size_t side = 0; side < 2; ++side) {
        parents[side] = read[i][side] == 0 ? 0 : reached[read[i][side]];
      }
    }
    start_ = reached[start];
    people_ = std::move(sorted);
  }

  char Sex(std::int32_t /*node*/) override { return 'U'; }
  Parents ParentsOf(std::int32_t node) override { return parents_[static_cast<std::size_t>(node)]; }
  std::int32_t size() const { return static_cast<std::int32_t>(people_.size()); }
  std::int32_t start() const { return start_; }
  std::int32_t Person(std::int32_t node) const {
    return people_[static_cast<std::size_t>(node) - 1];
  }

 private:
  std::vector<std::int32_t> people_;  // by node less one, once sorted
  std::vector<Parents> parents_;      // by node
  std::int32_t start_ = 0;
};

}  // namespace

// The tree pass over the start's ancestry alone: a person's first loop
// depends on nothing else, so the single count and the census agree.
std::optional<FirstLoop> FindFirstLoop(PedigreeSource& source, std::int32_t start) {
  AncestrySource ancestry(source, start);
  const FirstLoops loops = FindFirstLoops(ancestry, ancestry.size());
  std::optional<FirstLoop> first = FirstLoopOf(loops, ancestry.start());
  if (first) first->individual = ancestry.Person(first->individual);
  return first;
}

}  // namespace tallyroot
