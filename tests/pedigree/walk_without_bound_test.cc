/*
 * Runs WalkPedigree on families held in a map from child to parents, so that they can be larger
 * and deeper than a database allows. Given no limits, the walk takes tables made for the highest
 * RIN, counts lines exactly at any size reached here, and ends a loop at its first return. Given
 * StemholdLimits, the same kind of family ends in an overflow, and the figures up to that point
 * are checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "pedigree/line_count.h"
#include "pedigree/walk_pedigree.h"
#include "platform/error_numbers.h"
#include "tests/support/map_source.h"
#include "tests/support/raised_error.h"

namespace tallyroot {
namespace {

using testing::RaisedError;

using testing::MapSource;

// A start whose parents, and every couple's parents up to generation 100,
// are one couple: each generation is full, so its lines double.
MapSource HundredFullGenerations() {
  std::map<std::int32_t, Parents> parents{{1, {2, 3}}};
  // Couple c is 2c and 2c + 1 and stands in generation c + 1: 2 and 3 in generation 2, 4 and 5 in
  // generation 3. The last pass gives 196 and 197 the parents 198 and 199, who are generation 100
  // and have no entry.
  for (std::int32_t couple = 1; couple < 99; ++couple) {
    parents[2 * couple] = parents[2 * couple + 1] = {2 * couple + 2, 2 * couple + 3};
  }
  return MapSource(std::move(parents));
}

TEST(WalkWithoutBound, CountsLinesPastSixtyFourBitsExactly) {
  MapSource source = HundredFullGenerations();
  PedigreeTables tables(199);
  PedigreeFigures figures;
  WalkPedigree(source, 1, std::nullopt, {true, {}, {}}, tables, figures);
  const WalkTotals& totals = figures.totals;
  EXPECT_EQ(totals.ending, WalkEnding::kComplete);
  EXPECT_EQ(totals.last_generation, 100);
  EXPECT_EQ(totals.lines.Decimal(), "1267650600228229401496703205374");  // 2^100 - 2
  // Everyone but the start, two to a generation. Against 2^100 - 2 lines the share of different
  // people is so small that collapse rounds to 1.000000.
  EXPECT_EQ(totals.different, 198);
  EXPECT_EQ(totals.complete_generations, 99);
  EXPECT_EQ(totals.ecg, "99.000000");
  EXPECT_EQ(totals.pci4, "1.000000");
  EXPECT_EQ(totals.collapse, "1.000000");
  EXPECT_EQ(totals.brick_walls, 2);

  const GenerationFigures& last = figures.generations.back();
  EXPECT_EQ(last.lines.Decimal(), "633825300114114700748351602688");  // 2^99
  EXPECT_EQ(last.repeats.Decimal(), "633825300114114700748351602686");
  EXPECT_EQ(last.father_side.Decimal(), "316912650057057350374175801344");
  EXPECT_EQ(last.mother_side, last.father_side);
  EXPECT_EQ(LineEndedText(last), "0");
  // The list begins with generation 2, so index 63 is generation 65.
  const GenerationFigures& at65 = figures.generations[63];
  EXPECT_EQ(at65.generation, 65);
  EXPECT_EQ(at65.lines.Decimal(), "18446744073709551616");  // 2^64, one past the fast path

  // The last couple holds half the places of generation 100 each, and both
  // of their parents are missing: finding them adds 2 * 2^98 / 2^100.
  ASSERT_EQ(figures.walls.size(), 2U);
  EXPECT_EQ(figures.walls[0].rin, 198);
  EXPECT_EQ(figures.walls[0].lines.Decimal(), "316912650057057350374175801344");
  // The lowest of the places RIN 198 holds: the line of fathers alone doubles the number each
  // generation, to 2^99 in generation 100. RIN 199 follows as the mother, one higher.
  EXPECT_EQ(figures.walls[0].sosa, "633825300114114700748351602688");
  EXPECT_EQ(figures.walls[0].weight, "0.5");
  EXPECT_EQ(figures.walls[1].sosa, "633825300114114700748351602689");
}

TEST(WalkWithoutBound, StemholdLimitsRaiseTheOverflowPastThirtyTwoBits) {
  MapSource source = HundredFullGenerations();
  PedigreeFigures figures;
  EXPECT_EQ(RaisedError([&] { WalkPedigree(source, 1, StemholdLimits{199}, {}, figures); }),
            kOverflow);
  // Generation 32 holds 2^31 lines, one past the 32-bit count.
  EXPECT_EQ(figures.totals.ending, WalkEnding::kError);
  EXPECT_EQ(figures.totals.last_generation, 31);
  // The sum of generations 2 to 31, 2 + 4 + ... + 2^30. The generation that overflowed adds
  // nothing.
  EXPECT_EQ(figures.totals.lines, LineCount::PowerOfTwo(31) - 2);
}

// Lines of fathers, each father the next person.
MapSource LineOfFathers(std::int32_t people) {
  std::map<std::int32_t, Parents> parents;
  // The last person gets no entry, which ends the line; the 0 is a mother not known.
  for (std::int32_t child = 1; child < people; ++child) parents[child] = {child + 1, 0};
  return MapSource(std::move(parents));
}

// Past the list walk's 16-bit generation numbers: 40,000 generations, where
// a Stemhold database's longest line (all its 32,767 RINs) still ends in an
// overflow as it reaches generation 32,767.
TEST(WalkWithoutBound, GoesAsDeepAsTheLineWhereStemholdLimitsStopAtSixteenBits) {
  constexpr std::int32_t kDeep = 40'000;
  MapSource deep = LineOfFathers(kDeep);
  PedigreeTables tables(kDeep);
  PedigreeFigures figures;
  WalkPedigree(deep, 1, std::nullopt, {}, tables, figures);
  EXPECT_EQ(figures.totals.ending, WalkEnding::kComplete);
  EXPECT_EQ(figures.totals.last_generation, kDeep);
  EXPECT_EQ(figures.totals.lines, kDeep - 1);
  EXPECT_EQ(figures.generations.back().generation, kDeep);

  MapSource longest = LineOfFathers(kStemholdPeople);
  PedigreeFigures limited;
  EXPECT_EQ(
      RaisedError([&] { WalkPedigree(longest, 1, StemholdLimits{kStemholdPeople}, {}, limited); }),
      kOverflow);
  EXPECT_EQ(limited.totals.ending, WalkEnding::kError);
  // The generation at which the overflow comes is still counted here, unlike the too large
  // generation 32 in the test above, which is left out.
  EXPECT_EQ(limited.totals.last_generation, 32767);
}

TEST(WalkWithoutBound, EndsAtTheFirstGenerationHoldingSomeoneAgainAndNamesThem) {
  constexpr std::int32_t kFar = 3'000'000;
  const struct {
    const char* name;
    std::map<std::int32_t, Parents> parents;
    std::int32_t last_generation;
    std::int32_t looping;
    std::string lines;
  } cases[] = {
      {"his own father", {{1, {1, 0}}}, 1, 1, "0"},
      // 1, 2, 4, 2: generation 4 would hold 2 again.
      {"a loop above the start", {{1, {2, 3}}, {2, {4, 0}}, {4, {2, 0}}}, 3, 2, "3"},
      {"a loop far past the Stemhold RINs",
       {{1, {kFar, 0}}, {kFar, {kFar + 1, kFar + 2}}, {kFar + 1, {kFar, 0}}},
       3,
       kFar,
       "3"},
  };
  // The generation that would bring the person back is not counted: RIN 1 as his own father ends
  // at generation 1 with no lines. In the far loop, generations 2 and 3 hold 1 + 2 = 3 lines
  // before kFar returns.
  for (const auto& loop : cases) {
    SCOPED_TRACE(loop.name);
    MapSource source(loop.parents);
    // Sized for kFar + 2, the highest RIN in any of the cases.
    PedigreeTables tables(kFar + 2);
    PedigreeFigures figures;
    WalkPedigree(source, 1, std::nullopt, {}, tables, figures);
    EXPECT_EQ(figures.totals.ending, WalkEnding::kLoop);
    EXPECT_EQ(figures.totals.last_generation, loop.last_generation);
    EXPECT_EQ(figures.totals.looping, loop.looping);
    EXPECT_EQ(figures.totals.lines.Decimal(), loop.lines);
  }
}

}  // namespace
}  // namespace tallyroot
