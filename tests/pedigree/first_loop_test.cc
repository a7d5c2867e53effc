/*
 * Runs FindFirstLoop on parent tables held in memory and checks the generation and the person at
 * which a walk first meets someone again. The map source also counts reads, so the first test can
 * check the cost of the search as well as its answer. The second test uses a line long enough to
 * show that depth is no limit.
 */
#include "pedigree/first_loop.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "tests/support/map_source.h"

namespace tallyroot {
namespace {

using testing::MapSource;

TEST(FirstLoop, GivesTheFirstGenerationThatHoldsSomeoneAgainAndWho) {
  constexpr std::int32_t kFar = 3'000'000;
  const struct {
    const char* name;
    std::map<std::int32_t, Parents> parents;
    // Empty means no loop is expected, and then the individual is not compared. In the two loops
    // case 12 stands in generations 4 and 5, while 2 comes round only in generation 7.
    std::optional<std::int64_t> generation;
    std::int32_t individual;
  } cases[] = {
      {"no loop, an ancestor on both sides", {{1, {2, 3}}, {2, {4, 0}}, {3, {4, 5}}}, {}, 0},
      {"his own father", {{1, {1, 0}}}, 2, 1},
      {"his own grandfather", {{1, {2, 0}}, {2, {1, 7}}}, 3, 1},
      // 1, 2, 3, 4, 5, 3: generation 6 holds 3 again.
      {"a loop above the start",
       {{1, {2, 0}}, {2, {0, 3}}, {3, {4, 0}}, {4, {5, 0}}, {5, {3, 0}}},
       6,
       3},
      // The short loop further up comes before the long one nearer.
      {"two loops",
       {{1, {2, 10}},
        {2, {3, 0}},
        {3, {4, 0}},
        {4, {5, 0}},
        {5, {6, 0}},
        {6, {2, 0}},
        {10, {11, 0}},
        {11, {12, 0}},
        {12, {12, 0}}},
       5,
       12},
      {"indexes past 16 bits", {{kFar, {kFar + 1, 0}}, {kFar + 1, {0, kFar}}}, 3, kFar},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapSource source(c.parents);
    // The map is ordered, so the search starts from the lowest person number in each table.
    const std::int32_t start = c.parents.begin()->first;
    const std::optional<FirstLoop> loop = FindFirstLoop(source, start);
    // A person reached along several lines must still have his parents read just once.
    for (const auto& [rin, reads] : source.reads) EXPECT_EQ(reads, 1) << rin;
    ASSERT_EQ(loop.has_value(), c.generation.has_value());
    if (!loop) continue;
    EXPECT_EQ(loop->generation, *c.generation);
    EXPECT_EQ(loop->individual, c.individual);
  }
}

TEST(FirstLoop, ALongLineWithALoopAtItsTopIsFoundWithoutRecursion) {
  std::map<std::int32_t, Parents> parents;
  constexpr std::int32_t kLength = 200'000;
  for (std::int32_t rin = 1; rin < kLength; ++rin) parents[rin] = {rin + 1, 0};
  // The top person's father is the one just below him, which closes a ring of two at the far end.
  parents[kLength] = {kLength - 1, 0};
  MapSource source(parents);
  const std::optional<FirstLoop> loop = FindFirstLoop(source, 1);
  ASSERT_TRUE(loop.has_value());
  // The walk holds kLength - 1 at generation kLength - 1 and again two
  // generations on.
  EXPECT_EQ(loop->generation, kLength + 1);
  EXPECT_EQ(loop->individual, kLength - 1);
}

}  // namespace
}  // namespace tallyroot
