#include "pedigree/first_loop.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>
#include <vector>

#include "pedigree/strong_components.h"

namespace tallyroot {
namespace {

// The ancestry of the start as a small graph of its own: node 0 is the
// start, each node's parents by node, and its distance from the start.
struct Ancestry {
  std::vector<std::int32_t> person;
  std::vector<std::vector<std::size_t>> parents;
  std::vector<std::int64_t> distance;
};

Ancestry ReadAncestry(PedigreeSource& source, std::int32_t start) {
  Ancestry ancestry;
  std::unordered_map<std::int32_t, std::size_t> node_of;
  const auto node = [&](std::int32_t person, std::int64_t distance) {
    const auto [at, added] = node_of.try_emplace(person, ancestry.person.size());
    if (added) {
      ancestry.person.push_back(person);
      ancestry.parents.emplace_back();
      ancestry.distance.push_back(distance);
    }
    return at->second;
  };
  node(start, 0);
  // Breadth first, so that each node's distance is its shortest.
  for (std::size_t at = 0; at < ancestry.person.size(); ++at) {
    for (const std::int32_t parent : source.ParentsOf(ancestry.person[at])) {
      if (parent == 0) continue;
      const std::size_t reached = node(parent, ancestry.distance[at] + 1);
      ancestry.parents[at].push_back(reached);
    }
  }
  return ancestry;
}

// Each node's strongly connected component (Tarjan's, without recursion):
// nodes of one component reach each other, so only they can close a loop.
std::vector<std::size_t> Components(const Ancestry& ancestry) {
  std::vector<std::size_t> component(ancestry.person.size(), 0);
  ForEachStrongComponent(
      ancestry.person.size(),
      0, [&](std::size_t at) -> const auto& { return ancestry.parents[at]; },
      [&](std::span<const std::size_t> members) {
        for (const std::size_t member : members) component[member] = members.front();
      });
  return component;
}

// The shortest loop from `from` back to it inside its component, if one is
// shorter than `within` links.
std::optional<std::int64_t> ShortestLoop(const Ancestry& ancestry,
                                         const std::vector<std::size_t>& component,
                                         std::size_t from, std::int64_t within) {
  std::unordered_map<std::size_t, std::int64_t> links{{from, 0}};
  std::deque<std::size_t> queue{from};
  while (!queue.empty()) {
    const std::size_t at = queue.front();
    queue.pop_front();
    const std::int64_t length = links[at] + 1;
    if (length >= within) return std::nullopt;
    for (const std::size_t parent : ancestry.parents[at]) {
      if (parent == from) return length;
      if (component[parent] != component[from] || links.contains(parent)) continue;
      links[parent] = length;
      queue.push_back(parent);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<FirstLoop> FindFirstLoop(PedigreeSource& source, std::int32_t start) {
  const Ancestry ancestry = ReadAncestry(source, start);
  const std::vector<std::size_t> component = Components(ancestry);
  std::optional<FirstLoop> first;
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  std::int64_t best_distance = 0;
  // Nodes come nearest first, so a tie keeps the nearest individual, and
  // of those the lowest person number: a rule FindFirstLoops can follow
  // for a whole tree, where the order a breadth first search meets them in
  // is not at hand.
  for (std::size_t node = 0; node < ancestry.person.size(); ++node) {
    const std::int64_t distance = ancestry.distance[node];
    if (distance >= best) break;
    const bool may_tie =
        first && distance == best_distance && ancestry.person[node] < first->individual;
    const std::optional<std::int64_t> loop =
        ShortestLoop(ancestry, component, node, best - distance + (may_tie ? 1 : 0));
    if (!loop) continue;
    best = distance + *loop;
    best_distance = distance;
    first = FirstLoop{best + 1, ancestry.person[node]};
  }
  return first;
}

}  // namespace tallyroot
