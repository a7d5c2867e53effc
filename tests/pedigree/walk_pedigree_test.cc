/*
 * Checks WalkPedigree against figures worked out by hand for small families. A family is written
 * as text, built into a database in a temporary folder and walked through a source that reads its
 * records. Describe then turns the figures into text, so a test can compare whole generations,
 * totals and walls in one go. Other tests make a read fail part way, watch the progress calls, or
 * let the list walk drive the same tally and require equal results.
 */
#include "pedigree/walk_pedigree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "count/ancestor_tally.h"
#include "count/walk_ancestors.h"
#include "database/readers.h"
#include "pedigree/record_pedigree_source.h"
#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "tests/support/families.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::Chain;
using testing::kAncestorInTwoGenerations;
using testing::kCousinsChild;
using testing::RaisedError;
using testing::TempFolder;

// The figures of one walk as text, so that a failed comparison prints the whole line that differs.
// generations[0] is generation 2, the parents, as the start gets no line of its own.
struct Walked {
  std::vector<std::string> generations;
  std::string totals;
  std::vector<std::string> walls;
};

// no_parents is tested before the ending, so such a walk reads "no parents" whatever its ending
// holds.
std::string EndingText(const WalkTotals& totals) {
  if (totals.no_parents) return "no parents";
  switch (totals.ending) {
    case WalkEnding::kComplete:
      return "complete";
    case WalkEnding::kLoop:
      return "loop";
    case WalkEnding::kError:
      return "error";
  }
  // Reached only by a value that is none of the enumerators. With no default case, a compiler can
  // still warn when an enumerator is added and not handled here.
  return "";
}

std::string MissingText(MissingParent missing) {
  switch (missing) {
    case MissingParent::kFather:
      return "father";
    case MissingParent::kMother:
      return "mother";
    case MissingParent::kBoth:
      return "both";
  }
  return "";
}

// Every figure of a walk, a line per generation, per person and per wall.
Walked Describe(const PedigreeFigures& figures) {
  Walked walked;
  for (const GenerationFigures& g : figures.generations) {
    // The expected strings repeat this wording and spacing to the letter, so a change here has to
    // be made in them as well. The halves are the lines on the father's side + those on the
    // mother's.
    walked.generations.push_back(
        std::to_string(g.generation) + ": lines " + std::to_string(g.lines) + " different " +
        std::to_string(g.different) + " repeats " + std::to_string(g.repeats) + " missing " +
        std::to_string(g.missing_parents) + " ended " + LineEndedText(g) + " new " +
        std::to_string(g.new_individuals) + " halves " + std::to_string(g.father_side) + "+" +
        std::to_string(g.mother_side));
  }
  const WalkTotals& t = figures.totals;
  // ecg, pci4 and collapse arrive as finished text and are joined in unchanged, so the tests pin
  // their rounding to six decimals too.
  walked.totals = EndingText(t) + " at " + std::to_string(t.last_generation) + ": lines " +
                  std::to_string(t.lines) + " different " + std::to_string(t.different) + " ecg " +
                  t.ecg + " complete " + std::to_string(t.complete_generations) + " pci4 " +
                  t.pci4 + " collapse " + t.collapse + " walls " + std::to_string(t.brick_walls);
  for (const BrickWall& w : figures.walls) {
    walked.walls.push_back(std::to_string(w.rank) + ". rin " + std::to_string(w.rin) + " " +
                           MissingText(w.missing) + " generation " + std::to_string(w.generation) +
                           " lines " + std::to_string(w.lines) + " sosa " + w.sosa + " weight " +
                           w.weight);
  }
  return walked;
}

// Walks one individual of a folder already built. The records are declared before the source and
// so outlive it, and the source and the walk get the same highest RIN, so both work to one range.
PedigreeFigures WalkFiguresOf(const TempFolder& folder, std::int32_t rin, bool rank_walls) {
  const std::string database = folder.DatabaseFolder();
  IndividualRecord individual;
  MarriageRecord marriage;
  RecordPedigreeSource source(database, ReadHighestRin(database), individual, marriage);
  PedigreeOptions options;
  options.rank_walls = rank_walls;
  PedigreeFigures figures;
  WalkPedigree(source, rin, ReadHighestRin(database), options, figures);
  return figures;
}

Walked WalkOf(std::string_view description, std::int32_t rin = 1) {
  TempFolder folder;
  folder.Build(description);
  const PedigreeFigures figures = WalkFiguresOf(folder, rin, true);
  // A ranked walk lists each wall it counts, so the list and the total must agree. Standing in the
  // helper, this is checked for every family walked through it.
  EXPECT_EQ(figures.walls.size(), static_cast<std::size_t>(figures.totals.brick_walls));
  return Describe(figures);
}

TEST(WalkPedigree, ChildOfFirstCousinsLosesAQuarterOfGenerationFour) {
  const Walked walked = WalkOf(kCousinsChild);
  // Generation 4 has 8 places held by 6 people, which makes 2 repeats. Each generation adds its
  // lines over its places to ecg, repeats included: 2/2 + 4/4 + 8/8 = 3.
  EXPECT_EQ(walked.generations,
            (std::vector<std::string>{
                "2: lines 2 different 2 repeats 0 missing 0 ended 0 new 2 halves 1+1",
                "3: lines 4 different 4 repeats 0 missing 0 ended 0 new 4 halves 2+2",
                "4: lines 8 different 6 repeats 2 missing 0 ended 0 new 6 halves 4+4",
            }));
  // P = M = (1 + 1 + 0 + 0) / 4; collapse 1 - 12/14.
  EXPECT_EQ(walked.totals,
            "complete at 4: lines 14 different 12 ecg 3.000000 complete 3 pci4 0.500000 "
            "collapse 0.142857 walls 6");
  // 8 and 9 stand in two places of generation 4, 2 * 2 * 2^-4 each.
  EXPECT_EQ(walked.walls, (std::vector<std::string>{
                              "1. rin 8 both generation 4 lines 2 sosa 10 weight 0.25",
                              "2. rin 9 both generation 4 lines 2 sosa 11 weight 0.25",
                              "3. rin 10 both generation 4 lines 1 sosa 8 weight 0.125",
                              "4. rin 11 both generation 4 lines 1 sosa 9 weight 0.125",
                              "5. rin 12 both generation 4 lines 1 sosa 14 weight 0.125",
                              "6. rin 13 both generation 4 lines 1 sosa 15 weight 0.125",
                          }));
}

TEST(WalkPedigree, FatherAndMotherAreToldApartBySexBeforeSpouseField) {
  // The mother is stored first: the father's half is the father's by Sex.
  const Walked stored_mother_first = WalkOf(R"(
    individual 1
      parents 1
    marriage 1 3 2
    individual 2
      sex M
      parents 2
    individual 3
      sex F
    marriage 2 4 5
    individual 4
      sex M
    individual 5
      sex F)");
  // RIN 2 is the father by Sex although he is in the second spouse field, so his parents 4 and 5
  // count as 2+0; by field alone they would be 0+2. The 2 missing are the parents of RIN 3.
  EXPECT_EQ(stored_mother_first.generations[1],
            "3: lines 2 different 2 repeats 0 missing 2 ended 0 new 2 halves 2+0");
  // A father's sosa number is twice his child's and a mother's one more. RIN 3 as the mother is 3,
  // and the parents of RIN 2 are 4 and 5.
  EXPECT_EQ(stored_mother_first.walls,
            (std::vector<std::string>{"1. rin 3 both generation 2 lines 1 sosa 3 weight 0.5",
                                      "2. rin 4 both generation 3 lines 1 sosa 4 weight 0.25",
                                      "3. rin 5 both generation 3 lines 1 sosa 5 weight 0.25"}));

  // Sexes that do not tell the two apart (the same letter, another letter, a
  // deleted record) leave Spouse1Rin the father.
  for (const char* sexes : {"FF", "MM", "XM", "FU", "FD", "F?"}) {
    // The first letter is the sex of RIN 2, the first spouse, and the second that of RIN 3. "XM"
    // and "FU" show that one telling letter is not enough to swap a couple: it takes F and M
    // together.
    SCOPED_TRACE(sexes);
    const Walked walked = WalkOf(std::string(R"(
      individual 1
        parents 1
      marriage 1 2 3
      individual 2
        parents 2
        sex )") + sexes[0] + R"(
      marriage 2 4 0
      individual 3
        sex )" + sexes[1] + R"(
      individual 4
        sex M)");
    // The one line, RIN 4, is on the father's side because RIN 2 stayed the father. Missing are
    // the mother of RIN 2 and both parents of RIN 3, so 3 in all.
    EXPECT_EQ(walked.generations[1],
              "3: lines 1 different 1 repeats 0 missing 3 ended 0 new 1 halves 1+0");
  }
}

TEST(WalkPedigree, SingleParentIsPlacedBySexElseBySpouseField) {
  // M or F decides even against the field: "0 2" with M is a father, "2 0" with F a mother. With X
  // or D the field decides, the first being the father's.
  const struct {
    const char* marriage;
    const char* sex;
    const char* missing;
    const char* halves;
  } cases[] = {
      {"0 2", "M", "mother", "halves 1+0"}, {"0 2", "F", "father", "halves 0+1"},
      {"0 2", "X", "father", "halves 0+1"}, {"2 0", "F", "father", "halves 0+1"},
      {"2 0", "M", "mother", "halves 1+0"}, {"2 0", "D", "mother", "halves 1+0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.marriage) + " " + c.sex);
    const Walked walked = WalkOf(std::string("individual 1\n parents 1\nmarriage 1 ") + c.marriage +
                                 "\nindividual 2\n sex " + c.sex + "\n");
    // Stops the test before an empty list is indexed below.
    ASSERT_EQ(walked.generations.size(), 1U);
    EXPECT_TRUE(walked.generations[0].ends_with(c.halves)) << walked.generations[0];
    // One of two places is filled, so ecg is 1/2. The start is a wall itself: one missing parent
    // weighs 2^-1 and the two of RIN 2 weigh 2 * 2^-2, so both come to 0.5 and the lower RIN is
    // listed first.
    EXPECT_EQ(walked.totals,
              "complete at 2: lines 1 different 1 ecg 0.500000 complete 0 pci4 0.000000 "
              "collapse 0.000000 walls 2");
    ASSERT_EQ(walked.walls.size(), 2U);
    EXPECT_TRUE(walked.walls[0].starts_with(std::string("1. rin 1 ") + c.missing))
        << walked.walls[0];
  }
}

TEST(WalkPedigree, AnAncestorInTwoGenerationsIsNewOnceAndOneWall) {
  const Walked walked = WalkOf(kAncestorInTwoGenerations);
  // Lines, missing and ended add up to the places of a generation: 2 + 6 + 0 = 8 in generation 4
  // and 1 + 3 + 12 = 16 in generation 5, where the 12 are the places behind the 6 missing before.
  // Generation 4 has only 1 new person because RIN 4 already stood in generation 3.
  EXPECT_EQ(walked.generations,
            (std::vector<std::string>{
                "2: lines 2 different 2 repeats 0 missing 0 ended 0 new 2 halves 1+1",
                "3: lines 4 different 4 repeats 0 missing 0 ended 0 new 4 halves 2+2",
                "4: lines 2 different 2 repeats 0 missing 6 ended 0 new 1 halves 0+2",
                "5: lines 1 different 1 repeats 0 missing 3 ended 12 new 1 halves 0+1",
            }));
  // ecg 1 + 1 + 2/8 + 1/16; pci4 from P = 1/4 and M = (1 + 1/2 + 1/8) / 4.
  EXPECT_EQ(walked.totals,
            "complete at 5: lines 9 different 8 ecg 2.312500 complete 2 pci4 0.309524 "
            "collapse 0.111111 walls 5");
  // RIN 4 is one wall with the weight of both places, 2 * 2^-3 + 2 * 2^-4 = 0.375, shown with the
  // earlier generation and its sosa number. RIN 10 lacks only a mother, so it weighs 1 * 2^-4.
  EXPECT_EQ(walked.walls, (std::vector<std::string>{
                              "1. rin 4 both generation 3 lines 2 sosa 4 weight 0.375",
                              "2. rin 5 both generation 3 lines 1 sosa 5 weight 0.25",
                              "3. rin 7 both generation 3 lines 1 sosa 7 weight 0.25",
                              "4. rin 10 mother generation 4 lines 1 sosa 13 weight 0.0625",
                              "5. rin 11 both generation 5 lines 1 sosa 26 weight 0.0625",
                          }));
}

TEST(WalkPedigree, FindingAWallsParentsRaisesEcgByItsWeight) {
  const std::string found = std::string(kAncestorInTwoGenerations) + R"(
    marriage 6 12 13
    individual 12
    individual 13
  )";
  std::string with_parents = found;
  // Marriage 6 counts only once RIN 4 points to it. The search relies on the exact spacing of the
  // shared description: if the text is not found, replace throws std::out_of_range.
  with_parents.replace(with_parents.find("sex M\n  individual 5"), 5, "sex M\n    parents 6");
  // 2.3125 + 0.375, the weight of RIN 4.
  EXPECT_NE(WalkOf(with_parents).totals.find("ecg 2.687500 "), std::string::npos);
}

TEST(WalkPedigree, DeletedAncestorIsCountedButLeadsNowhere) {
  const Walked walked = WalkOf(R"(
    individual 1
      parents 1
    marriage 1 2 3
    individual 2
      sex D
      parents 2
    marriage 2 4 5
    individual 3
      parents 3
    marriage 3 6 0
    individual 4
    individual 5
    individual 6)");
  // RIN 2 keeps a line in generation 2, but marriage 2 is not followed, so 4 and 5 do not appear.
  // Both parents of RIN 2 count as missing, with the mother of RIN 3 the third.
  EXPECT_EQ(walked.generations,
            (std::vector<std::string>{
                "2: lines 2 different 2 repeats 0 missing 0 ended 0 new 2 halves 1+1",
                "3: lines 1 different 1 repeats 0 missing 3 ended 0 new 1 halves 0+1",
            }));
  // ecg is 2/2 + 1/4. pci4 is 0 because the father's half is empty from generation 3 on, and an
  // empty half brings the whole figure to nothing.
  EXPECT_EQ(walked.totals,
            "complete at 3: lines 3 different 3 ecg 1.250000 complete 1 pci4 0.000000 "
            "collapse 0.000000 walls 3");
  EXPECT_EQ(walked.walls, (std::vector<std::string>{
                              "1. rin 2 both generation 2 lines 1 sosa 2 weight 0.5",
                              "2. rin 3 mother generation 2 lines 1 sosa 3 weight 0.25",
                              "3. rin 6 both generation 3 lines 1 sosa 6 weight 0.25",
                          }));
}

TEST(WalkPedigree, LoopStopsWhereTheListWalkStops) {
  const struct {
    const char* name;
    const char* description;
    const char* totals;
    const char* third;
  } cases[] = {
      {"a loop above the start", R"(
        individual 1
          parents 1
        marriage 1 2 0
        individual 2
          parents 2
        marriage 2 3 0
        individual 3
          parents 3
        marriage 3 2 0)",
       "loop at 60: lines 59 different 2 ecg 1.000000 complete 0 pci4 0.000000 collapse 0.966102 "
       "walls 3",
       "3: lines 1 different 1 repeats 0 missing 1 ended 2 new 1 halves 1+0"},
      {"the start is his own grandfather", R"(
        individual 1
          parents 1
        marriage 1 2 0
        individual 2
          parents 2
        marriage 2 1 0)",
       "loop at 60: lines 59 different 2 ecg 1.000000 complete 0 pci4 0.000000 collapse 0.966102 "
       "walls 2",
       "3: lines 1 different 1 repeats 0 missing 1 ended 2 new 0 halves 1+0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Walked walked = WalkOf(c.description);
    // Each generation from 2 to 60 holds one line, 59 in all, by only 2 different people: collapse
    // is 1 - 2/59. ecg is 1/2 + 1/4 + ... and falls short of 1 by less than six decimals show.
    EXPECT_EQ(walked.totals, c.totals);
    ASSERT_EQ(walked.generations.size(), 59U);
    // The start counts as different when met as an ancestor but not as new, hence "new 0" in the
    // second case. The 2 ended places are those behind the mother missing in generation 2.
    EXPECT_EQ(walked.generations[1], c.third);
  }
}

TEST(WalkPedigree, WithoutValidParentsEveryFigureIsZero) {
  const Walked walked = WalkOf(R"(
    header "         2"
    individual 1
      parents 1
    marriage 1 0 3)");
  EXPECT_TRUE(walked.generations.empty());
  // Marriage 1 names only 0 and 3, and with 2 in the header neither counts as a parent. Unlike a
  // start with one parent, this one is not counted as a wall.
  EXPECT_EQ(walked.totals,
            "no parents at 1: lines 0 different 0 ecg 0.000000 complete 0 pci4 0.000000 "
            "collapse 0.000000 walls 0");
}

// The records of a folder, with a failing read at one RIN.
class FailingSource final : public PedigreeSource {
 public:
  FailingSource(PedigreeSource& records, std::int32_t failing)
      : records_(records), failing_(failing) {}
  char Sex(std::int32_t rin) override { return records_.Sex(rin); }
  Parents ParentsOf(std::int32_t rin) override {
    // Raised before the records are asked, so the walk meets the error exactly when it wants the
    // parents of this RIN.
    if (rin == failing_) RaiseError(kDeviceIoError);
    return records_.ParentsOf(rin);
  }

 private:
  // Borrowed, so the wrapped source has to outlive this one.
  PedigreeSource& records_;
  std::int32_t failing_;
};

TEST(WalkPedigree, AfterAnErrorTheFiguresHoldTheGenerationsCompleted) {
  TempFolder folder;
  folder.Build(kAncestorInTwoGenerations);
  const std::string database = folder.DatabaseFolder();
  IndividualRecord individual;
  MarriageRecord marriage;
  RecordPedigreeSource records(database, ReadHighestRin(database), individual, marriage);
  // RIN 10 stands in generation 4: reading its parents fails.
  FailingSource source(records, 10);
  // Declared outside the lambda, so what the walk has filled in is still there after the error
  // leaves it.
  PedigreeFigures figures;
  EXPECT_EQ(RaisedError([&] {
              WalkPedigree(source, 1, 11, {true, {}, {}}, figures);
            }),
            kDeviceIoError);
  const Walked walked = Describe(figures);
  // Generations 2 to 4 were complete when the parents of RIN 10 were wanted for generation 5. The
  // totals cover just these: 2 + 4 + 2 = 8 lines and ecg 1 + 1 + 2/8.
  EXPECT_EQ(walked.generations.size(), 3U);
  // The walls of every generation but the last one shown: 4, 5 and 7.
  EXPECT_EQ(walked.totals,
            "error at 4: lines 8 different 7 ecg 2.250000 complete 2 pci4 0.300000 "
            "collapse 0.125000 walls 3");
}

TEST(WalkPedigree, ProgressFollowsEachGeneration) {
  TempFolder folder;
  folder.Build(Chain(4));
  const std::string database = folder.DatabaseFolder();
  IndividualRecord individual;
  MarriageRecord marriage;
  RecordPedigreeSource source(database, 4, individual, marriage);
  std::vector<std::string> seen;
  PedigreeOptions options;
  // The second figure is the running total, not the lines of the generation: a chain adds one line
  // each time, giving 1, 2, 3.
  options.progress = [&](std::int16_t generation, std::int32_t lines) {
    seen.push_back(std::to_string(generation) + ":" + std::to_string(lines));
  };
  PedigreeFigures figures;
  WalkPedigree(source, 1, 4, options, figures);
  EXPECT_EQ(seen, (std::vector<std::string>{"2:1", "3:2", "4:3"}));
  // Unranked, the walls are counted but not listed.
  EXPECT_EQ(figures.totals.brick_walls, 4);
  EXPECT_TRUE(figures.walls.empty());
}

// Keeps what the tally hands on.
class KeptFigures final : public TallySink {
 public:
  void Generation(const GenerationFigures& figures,
                  const std::vector<PersonLines>& /*individuals*/) override {
    kept.generations.push_back(figures);
  }
  // The list comes by reference and is copied, so the test can compare it after the walk.
  void Walls(const std::vector<BrickWall>& walls) override { kept.walls = walls; }
  void End(const WalkTotals& totals) override { kept.totals = totals; }
  PedigreeFigures kept;
};

// The engine driven by the list walk and the engine walking on its own give
// the same figures for every individual the screen would count.
TEST(WalkPedigree, EqualsTheEngineRidingOnTheListWalk) {
  // Chain(70) is longer than the 60 generations at which the loop walks above end. The last family
  // has one person as both spouses, a start who is his own ancestor's parent, and a deleted
  // individual.
  for (const std::string& description :
       {std::string(kCousinsChild), std::string(kAncestorInTwoGenerations),
        std::string(testing::kSmithFamily), Chain(70),
        std::string("individual 1\n parents 1\nmarriage 1 2 2\nindividual 2\n parents 2\n"
                    "marriage 2 3 1\nindividual 3\n sex D\n parents 1\n")}) {
    TempFolder folder;
    folder.Build(description);
    const std::string database = folder.DatabaseFolder();
    const std::int32_t highest = ReadHighestRin(database);
    for (std::int32_t rin = 1; rin <= highest; ++rin) {
      SCOPED_TRACE(description.substr(0, 40) + "... RIN " + std::to_string(rin));
      IndividualRecord start;
      ReadIndividual(database, rin, start);
      // The list walk is handed the start's parents' marriage, so a start without one gives it
      // nothing to follow.
      if (start.sex == kDeletedSex || start.parents_marriage == 0) continue;

      IndividualRecord individual;
      MarriageRecord marriage;
      RecordPedigreeSource source(database, highest, individual, marriage);
      KeptFigures sink;
      AncestorTally tally(sink, source, rin, false, true);
      // The list walk gets records of its own, apart from those given to the tally's source.
      IndividualRecord walked;
      MarriageRecord walked_marriage;
      WalkAncestors(tally, database, rin, highest, start.parents_marriage, walked, walked_marriage);

      const PedigreeFigures alone = WalkFiguresOf(folder, rin, true);
      EXPECT_EQ(sink.kept.generations, alone.generations);
      EXPECT_EQ(sink.kept.totals, alone.totals);
      EXPECT_EQ(sink.kept.walls, alone.walls);
    }
  }
}

}  // namespace
}  // namespace tallyroot
