#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace tallyroot {

// Tarjan's strongly connected components of the graph of nodes 0 to
// count - 1 whose links run from a node to each of parents_of(node) (values
// of count or more are no link), without recursion, from roots `first` to
// count - 1. Gives each component to on_component(members) once it is
// complete, which is after every component its members' parents are in:
// ancestors first.
template <typename ParentsOf, typename OnComponent>
void ForEachStrongComponent(std::size_t count, std::size_t first, const ParentsOf& parents_of,
                            const OnComponent& on_component) {
  constexpr std::size_t kUnseen = std::numeric_limits<std::size_t>::max();
  std::vector<std::size_t> index(count, kUnseen);
  std::vector<std::size_t> low(count, 0);
  std::vector<bool> on_stack(count, false);
  std::vector<std::size_t> stack;
  std::vector<std::pair<std::size_t, std::size_t>> path;  // node, next parent
  std::size_t counter = 0;
  const auto enter = [&](std::size_t node) {
    index[node] = low[node] = counter++;
    stack.push_back(node);
    on_stack[node] = true;
    path.emplace_back(node, 0);
  };
  for (std::size_t root = first; root < count; ++root) {
    if (index[root] != kUnseen) continue;
    enter(root);
    while (!path.empty()) {
      auto& [at, next] = path.back();
      const auto& parents = parents_of(at);
      if (next < std::size(parents)) {
        const std::size_t parent = parents[next++];
        if (parent >= count) continue;
        if (index[parent] == kUnseen) {
          enter(parent);
        } else if (on_stack[parent]) {
          low[at] = std::min(low[at], index[parent]);
        }
        continue;
      }
      const std::size_t done = at;
      path.pop_back();
      if (!path.empty()) low[path.back().first] = std::min(low[path.back().first], low[done]);
      if (low[done] != index[done]) continue;
      const auto start = std::find(stack.rbegin(), stack.rend(), done).base() - 1;
      on_component(std::span<const std::size_t>(start, stack.end()));
      for (auto member = start; member != stack.end(); ++member) on_stack[*member] = false;
      stack.erase(start, stack.end());
    }
  }
}

}  // namespace tallyroot
