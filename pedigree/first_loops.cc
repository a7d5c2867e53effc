#include "pedigree/first_loops.h"

#include <algorithm>
#include <array>
#include <span>

#include "pedigree/strong_components.h"

namespace tallyroot {

std::vector<bool> MarkLoopAncestries(PedigreeSource& source, std::int32_t highest) {
  const auto count = static_cast<std::size_t>(std::max(highest, 0)) + 1;
  std::vector<Parents> parents(count, Parents{0, 0});
  for (std::size_t person = 1; person < count; ++person) {
    parents[person] = source.ParentsOf(static_cast<std::int32_t>(person));
  }
  // Person 0 stands for no one; a parent outside 1..highest is no link.
  const auto links_of = [&](std::size_t person) {
    std::array<std::size_t, 2> links{count, count};
    for (std::size_t i = 0; i < 2; ++i) {
      const std::int32_t parent = parents[person][i];
      if (parent > 0 && static_cast<std::size_t>(parent) < count)
        links[i] = static_cast<std::size_t>(parent);
    }
    return links;
  };
  std::vector<bool> marked(count, false);
  std::vector<std::size_t> component(count, 0);
  // A component comes after every component its members' parents are in,
  // so the parents' marks outside it are final here.
  ForEachStrongComponent(count, 1, links_of, [&](std::span<const std::size_t> members) {
    for (const std::size_t member : members) component[member] = members.front();
    bool loops = members.size() > 1;
    for (const std::size_t member : members) {
      for (const std::size_t parent : links_of(member)) {
        if (parent >= count) continue;
        if (parent == member || (component[parent] != members.front() && marked[parent])) {
          loops = true;
        }
      }
    }
    for (const std::size_t member : members) marked[member] = loops;
  });
  return marked;
}

}  // namespace tallyroot
