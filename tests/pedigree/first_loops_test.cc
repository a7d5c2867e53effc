#include "pedigree/first_loops.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <vector>

#include "pedigree/first_loop.h"
#include "tests/support/map_source.h"

namespace tallyroot {
namespace {

using testing::MapSource;

// Every person's first loop from the pass over the tree is the one his own
// walk's search finds.
void ExpectEveryWalksOwn(const std::map<std::int32_t, Parents>& parents, std::int32_t highest) {
  MapSource source(parents);
  const FirstLoops loops = FindFirstLoops(source, highest);
  for (std::int32_t person = 1; person <= highest; ++person) {
    SCOPED_TRACE(person);
    const std::optional<FirstLoop> own = FindFirstLoop(source, person);
    const std::optional<FirstLoop> found = FirstLoopOf(loops, person);
    ASSERT_EQ(found.has_value(), own.has_value());
    if (!own) continue;
    EXPECT_EQ(found->generation, own->generation);
    EXPECT_EQ(found->individual, own->individual);
  }
}

// 3 -> 4 -> 5 -> 3 is a ring; 6 is above it, 7 a self-loop apart from it;
// 1 and 2 are below the ring, 8 below 1 through a second line; 9 and 10
// are a family of their own, 10 a parent of 9, as is 6, who is above the
// ring but not on it nor below it.
TEST(FirstLoops, NoneForThoseNeitherOnALoopNorBelowOne) {
  const std::map<std::int32_t, Parents> parents = {{1, {2, 9}},  {2, {3, 0}},  {3, {4, 0}},
                                                   {4, {5, 6}},  {5, {3, 0}},  {7, {7, 0}},
                                                   {8, {1, 10}}, {9, {10, 6}}, {11, {12, 12}}};
  MapSource source(parents);
  const FirstLoops loops = FindFirstLoops(source, 12);
  const std::vector<bool> expected = {false, true, true,  true,  true,  true, false,
                                      true,  true, false, false, false, false};
  for (std::int32_t person = 0; person <= 12; ++person) {
    EXPECT_EQ(FirstLoopOf(loops, person).has_value(), expected[static_cast<std::size_t>(person)])
        << person;
  }
  ExpectEveryWalksOwn(parents, 12);

  MapSource without({{1, {2, 3}}, {2, {4, 0}}, {3, {4, 5}}});
  EXPECT_TRUE(FindFirstLoops(without, 5).generation.empty());
}

// Loop A: 10 -> 11 -> 12 -> 10, three links; loop B: 20 -> 21 -> 22 -> 23
// -> 24 -> 20, five, with 24 also a child of 10; loop C: 40 -> 41 -> 42 ->
// 40, three. Below them: 5 of 10 and 20, 6 of 12 and 40, 3 of 6 and 5, 1
// of 3 and 22, 2 of 1 alone.
TEST(FirstLoops, TwoLoopsOfDifferentLengthsAndThoseBelowBoth) {
  const std::map<std::int32_t, Parents> parents = {
      {10, {11, 0}}, {11, {12, 0}},  {12, {10, 0}}, {20, {21, 0}}, {21, {22, 0}}, {22, {23, 0}},
      {23, {24, 0}}, {24, {20, 10}}, {40, {41, 0}}, {41, {42, 0}}, {42, {40, 0}}, {5, {10, 20}},
      {6, {12, 40}}, {3, {6, 5}},    {1, {3, 22}},  {2, {1, 0}}};
  MapSource source(parents);
  const FirstLoops loops = FindFirstLoops(source, 42);
  const struct {
    std::int32_t person;
    std::int64_t generation;
    std::int32_t individual;
    const char* why;
  } cases[] = {
      {10, 4, 10, "on the short loop"},
      {20, 6, 20, "on the long loop"},
      {24, 5, 10, "on the long loop, the short one above it comes first"},
      {23, 6, 23, "his own loop ties with the short one above, and he is nearer"},
      {5, 5, 10, "the short loop before the long one"},
      {6, 5, 12, "two loops as short and as near: the lower person number"},
      {3, 6, 10, "two lines to loops as short and as near: the lower person number"},
      {1, 7, 22, "the long loop nearer ties with the short ones further"},
      {2, 8, 22, "one generation below 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const std::optional<FirstLoop> loop = FirstLoopOf(loops, c.person);
    ASSERT_TRUE(loop.has_value());
    EXPECT_EQ(loop->generation, c.generation);
    EXPECT_EQ(loop->individual, c.individual);
  }
  ExpectEveryWalksOwn(parents, 42);
}

// Trees with many loops, made at random: as many people as links, so that
// most are on or below a loop, and some their own or both parents the same.
TEST(FirstLoops, RandomTreesGiveEachWalksOwn) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const std::int32_t highest = 10 + static_cast<std::int32_t>(seed % 7) * 10;
    std::uniform_int_distribution<std::int32_t> anyone(0, highest);
    std::map<std::int32_t, Parents> parents;
    for (std::int32_t person = 1; person <= highest; ++person) {
      // Mostly older people as parents, now and then anyone: a few loops.
      const auto parent = [&] {
        const std::int32_t other = anyone(random);
        return random() % 8 == 0 ? other : std::min(highest, person + other % 5 + (other % 3));
      };
      parents[person] = {random() % 3 == 0 ? 0 : parent(), random() % 3 == 0 ? 0 : parent()};
    }
    ExpectEveryWalksOwn(parents, highest);
  }
}

// A ring of 200,000, each a child of the next: every member's walk holds
// himself again round the ring; the line below ends one generation later
// each. No recursion, and one search round the ring, not one each.
TEST(FirstLoops, ALargeRingInOnePass) {
  constexpr std::int32_t kRing = 200'000;
  std::map<std::int32_t, Parents> parents;
  for (std::int32_t person = 1; person < kRing; ++person) parents[person] = {person + 1, 0};
  parents[kRing] = {1, 0};
  parents[kRing + 1] = {0, 7};
  parents[kRing + 2] = {kRing + 1, 0};
  MapSource source(parents);
  const FirstLoops loops = FindFirstLoops(source, kRing + 2);
  for (const std::int32_t member : {1, 7, kRing}) {
    const std::optional<FirstLoop> loop = FirstLoopOf(loops, member);
    ASSERT_TRUE(loop.has_value());
    EXPECT_EQ(loop->generation, kRing + 1);
    EXPECT_EQ(loop->individual, member);
  }
  const std::optional<FirstLoop> below = FirstLoopOf(loops, kRing + 2);
  ASSERT_TRUE(below.has_value());
  EXPECT_EQ(below->generation, kRing + 3);
  EXPECT_EQ(below->individual, 7);
}

}  // namespace
}  // namespace tallyroot
