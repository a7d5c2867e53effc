/*
 * Marks each person who is in a loop or has one among his ancestors, in one depth-first pass over
 * parent links read beforehand. It finds strongly connected components by Tarjan's method, with an
 * explicit path instead of recursion, so that a deep tree cannot exhaust the call stack.
 * Components finish ancestors first, and each takes its mark from its own links and its parents'
 * final marks.
 */
#include "pedigree/loop_marks.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tallyroot {

std::vector<bool> MarkLoopAncestries(PedigreeSource& source, std::int32_t highest) {
  // Place 0 stands for no one and stays unmarked, so that the result is indexed by person number.
  const auto count = static_cast<std::size_t>(std::max(highest, 0)) + 1;
  constexpr std::int32_t kUnseen = -1;
  std::vector<Parents> parents(count, Parents{0, 0});
  for (std::size_t person = 1; person < count; ++person) {
    parents[person] = source.ParentsOf(static_cast<std::int32_t>(person));
  }
  const auto linked = [&](std::int32_t parent) {
    return parent > 0 && static_cast<std::size_t>(parent) < count;
  };
  std::vector<std::int32_t> index(count, kUnseen);
  std::vector<std::int32_t> low(count, 0);
  std::vector<bool> on_stack(count, false);
  std::vector<bool> marked(count, false);
  std::vector<std::int32_t> stack;
  std::vector<std::pair<std::int32_t, std::uint8_t>> path;  // person, next parent
  std::int32_t counter = 0;
  for (std::int32_t root = 1; static_cast<std::size_t>(root) < count; ++root) {
    if (index[root] != kUnseen) continue;
    index[root] = low[root] = counter++;
    stack.push_back(root);
    on_stack[root] = true;
    path.emplace_back(root, 0);
    while (!path.empty()) {
      auto& [at, next] = path.back();
      if (next < 2) {
        const std::int32_t parent = parents[at][next++];
        if (!linked(parent)) continue;
        if (index[parent] == kUnseen) {
          index[parent] = low[parent] = counter++;
          stack.push_back(parent);
          on_stack[parent] = true;
          path.emplace_back(parent, 0);
        } else if (on_stack[parent]) {
          low[at] = std::min(low[at], index[parent]);
        }
        continue;
      }
      // Copied because at refers into path, whose last entry is about to go.
      const std::int32_t done = at;
      path.pop_back();
      if (!path.empty()) low[path.back().first] = std::min(low[path.back().first], low[done]);
      if (low[done] != index[done]) continue;
      // A component is complete after every component its members' parents
      // are in, so their marks are final here.
      const auto start = std::find(stack.rbegin(), stack.rend(), done).base() - 1;
      const std::span members(start, stack.end());
      bool loops = members.size() > 1;
      for (const std::int32_t member : members) {
        // A parent still on the stack is in this same component; one off it is in a finished
        // component. A lone member loops only as his own parent.
        for (const std::int32_t parent : parents[member]) {
          if (!linked(parent)) continue;
          if (parent == member || (!on_stack[parent] && marked[parent])) loops = true;
        }
      }
      for (const std::int32_t member : members) {
        on_stack[member] = false;
        marked[member] = loops;
      }
      stack.erase(start, stack.end());
    }
  }
  return marked;
}

}  // namespace tallyroot
