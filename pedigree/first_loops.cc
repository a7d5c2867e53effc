/*
 * Finds for each person the earliest generation at which a walk up through the parents meets
 * someone again, and who that is. The tree is split into strongly connected components, handled
 * ancestors first; in each one with a loop, ShortestLoops gives every member a label of its own,
 * and a priority queue then passes better labels from parents to children. Components without a
 * loop just take the best label from above. FirstLoopOf reads the finished result for one person.
 */
#include "pedigree/first_loops.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>
#include <span>
#include <tuple>

#include "pedigree/strong_components.h"

namespace tallyroot {
namespace {

constexpr std::int32_t kNoMember = -1;

// A first loop as it travels down the tree: every link to a child adds one
// to the generation and to the distance of the individual named, so the
// best of a person's parents' labels stays the best one link on.
struct Label {
  std::uint32_t generation = 0;  // 0: none
  std::uint32_t distance = 0;
  std::int32_t individual = 0;
  [[nodiscard]] Label Below() const { return {generation + 1, distance + 1, individual}; }
  [[nodiscard]] auto Key() const { return std::tie(generation, distance, individual); }
  // A label without a loop loses to one that has a loop. Otherwise the earlier generation wins,
  // then the nearer individual, then the lower person number.
  [[nodiscard]] bool BetterThan(const Label& other) const {
    return generation != 0 && (other.generation == 0 || Key() < other.Key());
  }
};

// One component of the tree with a loop, its members numbered from 0 in
// the order Tarjan's gives them: each member's parents inside it (distinct,
// kNoMember for none) and its children inside it, flat.
struct Component {
  std::vector<std::array<std::int32_t, 2>> parents;
  std::vector<std::uint32_t> child_starts;
  std::vector<std::int32_t> children;
};

// Builds the child lists by counting: child_starts first counts each parent's children one slot to
// the right, and the running sum turns the counts into start positions. Two children for member 0
// and one for member 1 give 0, 2, 1 and then 0, 2, 3.
Component ReadComponent(std::span<const std::size_t> members,
                        const std::vector<std::array<std::size_t, 2>>& links,
                        const std::vector<std::uint32_t>& component,
                        const std::vector<std::int32_t>& member_of, std::uint32_t id) {
  Component inside;
  inside.parents.assign(members.size(), {kNoMember, kNoMember});
  inside.child_starts.assign(members.size() + 1, 0);
  for (std::size_t i = 0; i < members.size(); ++i) {
    auto& parents = inside.parents[i];
    for (std::size_t side = 0; side < 2; ++side) {
      const std::size_t parent = links[members[i]][side];
      // The size test must come first, as a missing parent is stored as an index one past the end
      // of `component`.
      if (parent >= component.size() || component[parent] != id) continue;
      parents[side] = member_of[parent];
    }
    // The same parent on both sides counts once; otherwise the child would be listed twice and
    // ShortestLoops would take it for a member with two parents.
    if (parents[1] == parents[0]) parents[1] = kNoMember;
    for (const std::int32_t parent : parents) {
      if (parent != kNoMember) ++inside.child_starts[static_cast<std::size_t>(parent) + 1];
    }
  }
  std::partial_sum(inside.child_starts.begin(), inside.child_starts.end(),
                   inside.child_starts.begin());
  inside.children.resize(inside.child_starts.back());
  // Filling moves these copies forward, so child_starts itself keeps the list boundaries.
  std::vector<std::uint32_t> next(inside.child_starts.begin(), inside.child_starts.end() - 1);
  for (std::size_t i = 0; i < members.size(); ++i) {
    for (const std::int32_t parent : inside.parents[i]) {
      if (parent == kNoMember) continue;
      inside.children[next[static_cast<std::size_t>(parent)]++] = static_cast<std::int32_t>(i);
    }
  }
  return inside;
}

// Follows leaders up to the member that leads itself, pointing each visited member at its leader's
// leader on the way to shorten later lookups.
std::int32_t Root(std::vector<std::int32_t>& leader, std::int32_t member) {
  while (leader[static_cast<std::size_t>(member)] != member) {
    auto& up = leader[static_cast<std::size_t>(member)];
    up = leader[static_cast<std::size_t>(up)];
    member = up;
  }
  return member;
}

// The shortest loop through each member. A member whose only parent inside
// has no other child inside shares that parent's loops, so a chain of them
// (all of a plain ring) takes one search.
std::vector<std::uint32_t> ShortestLoops(const Component& inside) {
  const std::size_t size = inside.parents.size();
  std::vector<std::int32_t> leader(size);
  std::iota(leader.begin(), leader.end(), 0);
  for (std::size_t i = 0; i < size; ++i) {
    const auto [parent, other] = inside.parents[i];
    if (parent == kNoMember || other != kNoMember) continue;
    const auto p = static_cast<std::size_t>(parent);
    // When this is the member's sole parent and the member its sole child inside, a loop through
    // either one must use the link between them, so both have the same shortest loop.
    if (inside.child_starts[p + 1] - inside.child_starts[p] != 1) continue;
    // In a plain ring the last link finds both ends under one root and points that root at itself,
    // so one leader remains to search from.
    leader[static_cast<std::size_t>(Root(leader, static_cast<std::int32_t>(i)))] =
        Root(leader, parent);
  }
  std::vector<std::uint32_t> loop(size, 0);
  // Numbering the searches saves clearing this array before each one; entries from earlier
  // searches simply don't match.
  std::vector<std::uint32_t> seen(size, 0);  // the search that last reached it
  std::vector<std::uint32_t> links(size, 0);
  std::vector<std::int32_t> queue;
  std::uint32_t search = 0;
  for (std::size_t from = 0; from < size; ++from) {
    if (Root(leader, static_cast<std::int32_t>(from)) != static_cast<std::int32_t>(from)) continue;
    ++search;
    queue.assign(1, static_cast<std::int32_t>(from));
    seen[from] = search;
    links[from] = 0;
    // Every member of a component reaches every other, so the search ends
    // back at `from`.
    for (std::size_t head = 0; loop[from] == 0; ++head) {
      const auto at = static_cast<std::size_t>(queue[head]);
      for (const std::int32_t parent : inside.parents[at]) {
        if (parent == kNoMember) continue;
        const auto p = static_cast<std::size_t>(parent);
        if (p == from) {
          // The queue is worked through in order of distance, so the first way back to `from` is
          // the shortest. Someone listed as his own parent gets a loop of 1.
          loop[from] = links[at] + 1;
          break;
        }
        if (seen[p] == search) continue;
        seen[p] = search;
        links[p] = links[at] + 1;
        queue.push_back(parent);
      }
    }
  }
  // Members that were not searched take the length found for their leader.
  for (std::size_t i = 0; i < size; ++i) {
    loop[i] = loop[static_cast<std::size_t>(Root(leader, static_cast<std::int32_t>(i)))];
  }
  return loop;
}

}  // namespace

std::optional<FirstLoop> FirstLoopOf(const FirstLoops& loops, std::int32_t person) {
  const auto at = static_cast<std::size_t>(person);
  // The lists are empty when the tree has no loop, so the size test also answers for that case.
  if (person < 0 || at >= loops.generation.size() || loops.generation[at] == 0) return {};
  return FirstLoop{loops.generation[at], loops.individual[at]};
}

// Labels are settled one component at a time, and this relies on ancestors coming first:
// from_outside reads the labels of parents in other components and must find them finished.
FirstLoops FindFirstLoops(PedigreeSource& source, std::int32_t highest) {
  const auto count = static_cast<std::size_t>(std::max(highest, 0)) + 1;
  // Person 0 stands for no one; a parent outside 1..highest is no link.
  std::vector<std::array<std::size_t, 2>> links(count, {count, count});
  for (std::size_t person = 1; person < count; ++person) {
    const Parents parents = source.ParentsOf(static_cast<std::int32_t>(person));
    for (std::size_t side = 0; side < 2; ++side) {
      const std::int32_t parent = parents[side];
      if (parent > 0 && static_cast<std::size_t>(parent) < count)
        links[person][side] = static_cast<std::size_t>(parent);
    }
  }
  constexpr auto kUnplaced = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> component(count, kUnplaced);
  // Member numbers restart at 0 in each component, so an entry counts only where the component id
  // matches, as ReadComponent checks.
  std::vector<std::int32_t> member_of(count, 0);
  std::vector<Label> label(count);
  std::uint32_t components = 0;
  bool any = false;
  using Queued = std::tuple<std::uint32_t, std::uint32_t, std::int32_t, std::int32_t>;
  // Shared by all components, as each one drains it before the next begins.
  std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue;
  // Components come ancestors first, so the labels of parents outside one
  // are final when it comes.
  ForEachStrongComponent(
      count, 1, [&](std::size_t person) -> const auto& { return links[person]; },
      [&](std::span<const std::size_t> members) {
        const std::uint32_t id = components++;
        for (std::size_t i = 0; i < members.size(); ++i) {
          // Every member must be placed before any label is worked out, since from_outside and
          // ReadComponent tell inside from outside by this id.
          component[members[i]] = id;
          member_of[members[i]] = static_cast<std::int32_t>(i);
        }
        const auto from_outside = [&](std::size_t member) {
          Label best;
          for (const std::size_t parent : links[member]) {
            if (parent >= count || component[parent] == id) continue;
            const Label& above = label[parent];
            if (above.generation != 0 && above.Below().BetterThan(best)) best = above.Below();
          }
          return best;
        };
        const std::size_t first = members.front();
        // A component of one person holds a loop just when that person is his own parent.
        const bool self = links[first][0] == first || links[first][1] == first;
        if (members.size() == 1 && !self) {
          label[first] = from_outside(first);
          any = any || label[first].generation != 0;
          return;
        }
        any = true;
        const Component inside = ReadComponent(members, links, component, member_of, id);
        const std::vector<std::uint32_t> loop = ShortestLoops(inside);
        for (std::size_t i = 0; i < members.size(); ++i) {
          const std::size_t member = members[i];
          // A walk starting at the member is back there after loop[i] links, at generation loop[i]
          // + 1, and the start is at distance 0 from himself. For someone who is his own parent
          // that is generation 2.
          Label best{loop[i] + 1, 0, static_cast<std::int32_t>(member)};
          const Label outside = from_outside(member);
          // A loop further up can come sooner than the member's own: with an own loop of 5 the
          // label says generation 6, but a parent above who is his own parent offers generation 3
          // at distance 1.
          if (outside.BetterThan(best)) best = outside;
          label[member] = best;
          queue.emplace(best.generation, best.distance, best.individual,
                        static_cast<std::int32_t>(i));
        }
        // Each link down makes a label larger, so the smallest label in the queue can't be
        // improved any more and is final when it comes out, as in Dijkstra's algorithm.
        while (!queue.empty()) {
          const auto [generation, distance, individual, at] = queue.top();
          queue.pop();
          const auto here = static_cast<std::size_t>(at);
          const Label& current = label[members[here]];
          // A member is queued again whenever its label improves; entries that no longer match the
          // label are out of date and are skipped.
          if (std::tie(generation, distance, individual) != current.Key()) continue;
          const Label below = current.Below();
          for (std::uint32_t c = inside.child_starts[here]; c < inside.child_starts[here + 1];
               ++c) {
            const auto child = static_cast<std::size_t>(inside.children[c]);
            Label& theirs = label[members[child]];
            // Asking for a strictly better label ends the pass, as going round a loop again offers
            // nothing better.
            if (!below.BetterThan(theirs)) continue;
            theirs = below;
            queue.emplace(below.generation, below.distance, below.individual, inside.children[c]);
          }
        }
      });
  FirstLoops loops;
  // Without a loop the lists stay empty, which FirstLoopOf reads as none for everyone.
  if (!any) return loops;
  loops.generation.resize(count);
  loops.individual.resize(count);
  for (std::size_t person = 0; person < count; ++person) {
    loops.generation[person] = label[person].generation;
    loops.individual[person] = label[person].individual;
  }
  return loops;
}

}  // namespace tallyroot
