// The engine's figures against the definitions worked out line by line, on
// small random databases: every place of every generation the list walk
// shows is listed with its Sosa number, and each figure is counted from
// those places.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "count/walk_ancestors.h"
#include "database/readers.h"
#include "pedigree/record_pedigree_source.h"
#include "pedigree/walk_pedigree.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::TempFolder;
// Sums of places of up to 60 generations, exactly.
__extension__ typedef unsigned __int128 Wide;

// Where the list walk stops and how.
class StopRecorder final : public WalkConsumer {
 public:
  void ParentsListed(std::int16_t /*generation*/, const ListedParents& /*parents*/) override {}
  void GenerationComplete(std::int16_t generation, std::int32_t /*count*/) override {
    last = generation;
  }
  void NoParents(std::int32_t /*rin*/) override { no_parents = true; }
  void WalkComplete(std::int16_t /*last*/, std::int32_t /*total*/) override {}
  void WalkLooped(std::int16_t /*last*/, std::int32_t /*total*/) override { looped = true; }
  // Stays 1 if no generation is completed, so the loops over generations 2 to last then do
  // nothing.
  int last = 1;
  bool no_parents = false;
  bool looped = false;
};

// One place on one line, so a person reached along several lines has several places with different
// Sosa numbers.
struct Place {
  std::int32_t rin;
  std::uint64_t sosa;
};

// value / 2^shift with six decimals, rounded to the nearest, halves up.
std::string SixPlaces(Wide value, int shift) {
  // Scaling before the shift keeps the six decimals in the integer.
  const Wide scaled = value * 1'000'000;
  Wide whole = scaled >> shift;
  // The highest bit shifted out is the half. With a shift of 0 nothing is lost, and the test keeps
  // the shift count from going negative.
  if (shift > 0 && ((scaled >> (shift - 1)) & 1) != 0) ++whole;
  std::string digits = std::to_string(static_cast<std::uint64_t>(whole));
  // Seven digits leave one before the point: 562500 becomes 0562500 and then 0.562500.
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  return digits.insert(digits.size() - 6, ".");
}

std::string Ratio(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) return "0.000000";
  const std::int64_t times = numerator * 1'000'000;
  // The comparison adds 1 when the remainder is at least half the denominator: 2/3 gives 666666
  // with remainder 2, and 4 >= 3 makes it 666667.
  const std::int64_t scaled = times / denominator + (2 * (times % denominator) >= denominator);
  std::string digits = std::to_string(scaled);
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  return digits.insert(digits.size() - 6, ".");
}

std::string RandomFamily(std::mt19937& random) {
  const int people = std::uniform_int_distribution(3, 10)(random);
  const int marriages = std::uniform_int_distribution(1, 6)(random);
  // M and F stand twice to make them more likely. D marks a deleted person, X is neither sex, and
  // the empty text leaves the sex line out.
  const char* const sexes[] = {"M", "F", "M", "F", "D", "X", ""};
  std::string description;
  for (int rin = 1; rin <= people; ++rin) {
    description += "individual " + std::to_string(rin) + "\n";
    const char* sex = sexes[std::uniform_int_distribution(0, 6)(random)];
    if (*sex != '\0') description += "  sex " + std::string(sex) + "\n";
    // 0 gives no parents, and marriages + 1 names a marriage that the description does not
    // contain.
    const int parents = std::uniform_int_distribution(0, marriages + 1)(random);
    if (parents != 0) description += "  parents " + std::to_string(parents) + "\n";
  }
  // Spouses of 0 and of one above the highest RIN are no valid parents.
  std::uniform_int_distribution spouse(0, people + 1);
  for (int number = 1; number <= marriages; ++number) {
    description += "marriage " + std::to_string(number) + " " + std::to_string(spouse(random)) +
                   " " + std::to_string(spouse(random)) + "\n";
  }
  return description;
}

// Father and mother of `rin` by the rule written out case by case.
Parents FatherAndMother(PedigreeSource& source, std::int32_t rin) {
  const Parents spouses = source.ParentsOf(rin);
  const char first = spouses[0] != 0 ? source.Sex(spouses[0]) : '\0';
  const char second = spouses[1] != 0 ? source.Sex(spouses[1]) : '\0';
  if (spouses[0] != 0 && spouses[1] != 0) {
    // Only a woman first and a man second are swapped; any other full pair keeps its order.
    return first == 'F' && second == 'M' ? Parents{spouses[1], spouses[0]} : spouses;
  }
  // A lone first spouse is the father unless she is F, so {3, 0} with a woman becomes {0, 3}. A
  // lone second spouse moves to the father's place only if he is M.
  if (spouses[0] != 0) return first == 'F' ? Parents{0, spouses[0]} : spouses;
  if (spouses[1] != 0 && second == 'M') return {spouses[1], 0};
  return spouses;
}

void CheckAgainstPlaces(const std::string& database, std::int32_t rin, std::int32_t highest) {
  IndividualRecord individual;
  MarriageRecord marriage;
  RecordPedigreeSource source(database, highest, individual, marriage);
  IndividualRecord start;
  ReadIndividual(database, rin, start);
  // A deleted person or one without a parents' marriage gives the list walk nothing to start from.
  if (start.sex == kDeletedSex || start.parents_marriage == 0) return;
  StopRecorder stop;
  IndividualRecord walked;
  MarriageRecord walked_marriage;
  // The list walk decides how many generations are compared. Without its last generation the
  // listing below would not end on a loop.
  WalkAncestors(stop, database, rin, highest, start.parents_marriage, walked, walked_marriage);

  PedigreeFigures figures;
  WalkPedigree(source, rin, highest, {true, {}, {}}, figures);
  if (stop.no_parents) {
    EXPECT_TRUE(figures.totals.no_parents);
    EXPECT_TRUE(figures.generations.empty());
    return;
  }

  // Every place of generations 1 to last, generation by generation.
  std::vector<std::vector<Place>> places{{{rin, 1}}};
  std::vector<std::int64_t> missing{0};
  for (int g = 2; g <= stop.last; ++g) {
    std::vector<Place> next;
    std::int64_t unknown = 0;
    for (const Place& child : places.back()) {
      const Parents father_mother = FatherAndMother(source, child.rin);
      // Side 0 is the father at 2n and side 1 the mother at 2n + 1. An unknown parent is counted
      // once here and has no places in later generations.
      for (unsigned side = 0; side < 2; ++side) {
        if (father_mother[side] == 0) {
          ++unknown;
        } else {
          next.push_back({father_mother[side], child.sosa * 2 + side});
        }
      }
    }
    places.push_back(next);
    missing.push_back(unknown);
  }

  // The figures begin with generation 2, so they are one fewer than the listed generations and are
  // read at g - 2.
  ASSERT_EQ(figures.generations.size(), places.size() - 1);
  // met holds the starting person from the outset but walk does not: if a loop leads back to him
  // he is no new individual, yet he counts among the different ancestors.
  std::set<std::int32_t> met{rin};
  std::set<std::int32_t> walk;
  std::int64_t total = 0;
  Wide ecg = 0;
  // All shares are summed over the common denominator 2^(last - 1), which keeps the sum exact.
  const int shift = stop.last - 1;
  int complete = 0;
  bool complete_so_far = true;
  std::int64_t completeness[2] = {0, 0};
  for (int g = 2; g <= stop.last; ++g) {
    const std::vector<Place>& generation = places[static_cast<std::size_t>(g - 1)];
    const GenerationFigures& f = figures.generations[static_cast<std::size_t>(g - 2)];
    std::set<std::int32_t> different;
    int fresh = 0;
    std::int32_t father_side = 0;
    for (const Place& place : generation) {
      // A person is new if he is first seen here and in no earlier generation. met is extended
      // only after the whole generation is counted.
      if (different.insert(place.rin).second && !met.contains(place.rin)) ++fresh;
      // Generation g has Sosa numbers from 2^(g-1) to 2^g - 1, and the father's half ends below 3
      // * 2^(g-2): in generation 3 he has 4 and 5, the mother's side 6 and 7.
      if (place.sosa < 3 * (std::uint64_t{1} << (g - 2))) ++father_side;
    }
    met.insert(different.begin(), different.end());
    walk.insert(different.begin(), different.end());
    const auto lines = static_cast<std::int32_t>(generation.size());
    EXPECT_EQ(f.generation, g);
    EXPECT_EQ(f.lines, lines);
    EXPECT_EQ(f.different, static_cast<std::int32_t>(different.size()));
    EXPECT_EQ(f.repeats, lines - static_cast<std::int32_t>(different.size()));
    EXPECT_EQ(f.missing_parents, missing[static_cast<std::size_t>(g - 1)]);
    EXPECT_EQ(f.new_individuals, fresh);
    EXPECT_EQ(f.father_side, father_side);
    EXPECT_EQ(f.mother_side, lines - father_side);
    EXPECT_EQ(LineEndedText(f), std::to_string((std::int64_t{1} << (g - 1)) - lines -
                                               missing[static_cast<std::size_t>(g - 1)]));
    total += lines;
    // Each generation adds lines / 2^(g-1). With last 3, two parents add 2 << 1 = 4 over a
    // denominator of 4, which is 1.
    ecg += Wide(static_cast<std::uint64_t>(lines)) << (shift - (g - 1));
    // Once a generation has a gap, no later one can count as complete.
    complete_so_far = complete_so_far && lines == std::int64_t{1} << (g - 1);
    if (complete_so_far) complete = g - 1;
    // The shift gives a full half the weight 16 in each of these four generations, so a full side
    // reaches 64. The ratio below is then 64 * 64 / (32 * 128) = 1, and it is 0 as soon as one
    // side is empty.
    if (g >= 3 && g <= 6) {
      completeness[0] += std::int64_t{father_side} << (6 - g);
      completeness[1] += std::int64_t{lines - father_side} << (6 - g);
    }
  }
  const WalkTotals& t = figures.totals;
  EXPECT_EQ(t.ending, stop.looped ? WalkEnding::kLoop : WalkEnding::kComplete);
  EXPECT_EQ(t.last_generation, stop.last);
  EXPECT_EQ(t.lines, total);
  EXPECT_EQ(t.different, static_cast<std::int32_t>(walk.size()));
  EXPECT_EQ(t.ecg, SixPlaces(ecg, shift));
  EXPECT_EQ(t.complete_generations, complete);
  EXPECT_EQ(t.pci4,
            Ratio(completeness[0] * completeness[1], 32 * (completeness[0] + completeness[1])));
  EXPECT_EQ(t.collapse, Ratio(total - static_cast<std::int64_t>(walk.size()), total));

  // Walls: weights as multiples of 2^-(last + 1), exact.
  struct Wall {
    int generation = 0;
    std::int64_t lines = 0;
    std::uint64_t sosa = 0;
    // Each unknown parent of a place in generation g weighs 2^-g. With last 3, a place in
    // generation 2 lacking both parents adds 2 << 2 = 8 of 16, or one half.
    Wide weight = 0;
    MissingParent missing = MissingParent::kBoth;
  };
  std::map<std::int32_t, Wall> walls;
  // Starts at 1 because the starting person can be a wall himself.
  for (int g = 1; g <= stop.last; ++g) {
    for (const Place& place : places[static_cast<std::size_t>(g - 1)]) {
      const Parents spouses = source.ParentsOf(place.rin);
      const int unknown = static_cast<int>(std::count(spouses.begin(), spouses.end(), 0));
      if (unknown == 0) continue;
      // Generations are visited in rising order, so the entry made at the first meeting keeps the
      // nearest generation. Later places of the same person add only lines and weight and may
      // lower the Sosa number.
      auto [it, added] = walls.try_emplace(place.rin);
      Wall& wall = it->second;
      if (added) {
        wall.generation = g;
        wall.sosa = place.sosa;
        const Parents father_mother = FatherAndMother(source, place.rin);
        // With both parents unknown the default kBoth stands.
        if (unknown == 1) {
          wall.missing = father_mother[0] == 0 ? MissingParent::kFather : MissingParent::kMother;
        }
      }
      ++wall.lines;
      wall.sosa = std::min(wall.sosa, place.sosa);
      wall.weight += Wide(static_cast<unsigned>(unknown)) << (stop.last + 1 - g);
    }
  }
  EXPECT_EQ(t.brick_walls, static_cast<std::int32_t>(walls.size()));
  std::vector<std::pair<std::int32_t, Wall>> ranked(walls.begin(), walls.end());
  // The map yields rising RINs and the sort is stable, so walls equal in weight and generation
  // stay in RIN order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.second.weight != b.second.weight) return a.second.weight > b.second.weight;
    return a.second.generation < b.second.generation;
  });
  ASSERT_EQ(figures.walls.size(), ranked.size());
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const auto& [wall_rin, wall] = ranked[i];
    const BrickWall& shown = figures.walls[i];
    EXPECT_EQ(shown.rank, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(shown.rin, wall_rin);
    EXPECT_EQ(shown.generation, wall.generation);
    EXPECT_EQ(shown.lines, wall.lines);
    EXPECT_EQ(shown.sosa, std::to_string(wall.sosa));
    // The weight is at least one unit for each wall, so the division below is never by zero. The
    // ratio is compared because the shown text is rounded and weights differ widely in size.
    const long double exact = static_cast<long double>(wall.weight) /
                              static_cast<long double>(Wide(1) << (stop.last + 1));
    EXPECT_NEAR(static_cast<double>(std::strtold(shown.weight.c_str(), nullptr) / exact), 1.0,
                1e-13)
        << shown.weight;
    EXPECT_EQ(shown.missing, wall.missing);
  }
}

TEST(PedigreeDefinitions, EveryFigureCountsThePlacesOfTheWalk) {
  // A fixed seed gives the same sequence of random numbers on each run, and the trace prints the
  // description of a family that fails.
  std::mt19937 random(20261225);
  for (int family = 0; family < 150; ++family) {
    const std::string description = RandomFamily(random);
    SCOPED_TRACE(description);
    TempFolder folder;
    folder.Build(description);
    const std::string database = folder.DatabaseFolder();
    const std::int32_t highest = ReadHighestRin(database);
    for (std::int32_t rin = 1; rin <= highest; ++rin) {
      SCOPED_TRACE("RIN " + std::to_string(rin));
      CheckAgainstPlaces(database, rin, highest);
    }
  }
}

}  // namespace
}  // namespace tallyroot
