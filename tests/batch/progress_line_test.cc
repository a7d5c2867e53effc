#include "batch/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "batch/batch_count.h"
#include "batch/walk_progress.h"
#include "tests/support/families.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

TEST(ProgressLine, WritesOverItselfAtMostTenTimesASecondAndClearsAtTheEnd) {
  std::int64_t now = 5000;
  std::ostringstream err;
  {
    ProgressLine line(err, true, [&] { return now; });
    line.Show("too soon");
    now += 99;
    line.Show("still too soon");
    now += 1;
    EXPECT_EQ(line.Elapsed(), 100);
    line.Show("a long first line");
    now += 50;
    line.Show("skipped");
    now += 50;
    line.Show("short");
  }
  EXPECT_EQ(err.str(), "\ra long first line\rshort            \r     \r");
}

TEST(ProgressLine, WritesNothingWhenNotShown) {
  std::int64_t now = 0;
  std::ostringstream err;
  {
    ProgressLine line(err, false, [&] { return now; });
    now += 1000;
    EXPECT_FALSE(line.Due());
    line.Show("hidden");
    line.Clear();
  }
  EXPECT_EQ(err.str(), "");
}

// Passes everything on and does nothing else.
class QuietWalk final : public WalkConsumer {
 public:
  void ParentsListed(std::int16_t /*generation*/, const ListedParents& /*parents*/) override {}
  void ParentsRead(std::int32_t /*rin*/, const ListedParents& /*parents*/) override {}
  void GenerationComplete(std::int16_t /*generation*/, std::int32_t /*count*/) override {}
  void NoParents(std::int32_t /*rin*/) override {}
  void WalkComplete(std::int16_t /*last*/, std::int32_t /*total*/) override {}
  void WalkLooped(std::int16_t /*last*/, std::int32_t /*total*/) override {}
};

// The walk lists the parents of its last generation, 18, into generation
// 19, which stays empty: the line names 18, the last generation there is.
TEST(ProgressLine, NamesTheDeepestGenerationWithAnEntry) {
  std::int64_t now = 0;
  std::ostringstream err;
  ProgressLine line(err, true, [&] { return now; });
  QuietWalk quiet;
  ProgressingWalk walk(quiet, line);
  walk.ParentsListed(18, {4, 0});
  now += 1000;
  walk.ParentsListed(19, {0, 0});
  EXPECT_EQ(err.str(), "\rgeneration 18, 1 list entries so far");
  now += 1000;
  walk.ParentsListed(19, {7, 0});
  EXPECT_TRUE(err.str().ends_with("\rgeneration 19, 2 list entries so far")) << err.str();
}

TEST(ProgressLine, TellsPeopleDoneAndTheRateOrTheGenerationReached) {
  EXPECT_EQ(PeopleProgress(0, 200, 0), "[....................] 0 of 200 people, 0 a second");
  EXPECT_EQ(PeopleProgress(150, 200, 500),
            "[###############.....] 150 of 200 people, 300 a second");
  EXPECT_EQ(PeopleProgress(0, 0, 10), "[####################] 0 of 0 people, 0 a second");
  EXPECT_EQ(WalkProgress(23, 1048574), "generation 23, 1048574 list entries so far");
}

// Each form fits in the room given, the longest that does; none below 10.
TEST(ProgressLine, ShortensItsTextToTheRoomOnTheTerminal) {
  const struct {
    std::size_t room;
    const char* people;
    const char* walk;
  } cases[] = {
      {79, "[###############.....] 150 of 200 people, 300 a second",
       "generation 23, 1048574 list entries so far"},
      {39, "150 of 200 people, 300 a second", "generation 23, 1048574 entries"},
      {20, "150 of 200 people", "generation 23"},
      {12, "150/200", "gen. 23"},
      {6, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PeopleProgress(150, 200, 500, c.room), c.people) << c.room;
    EXPECT_EQ(WalkProgress(23, 1048574, c.room), c.walk) << c.room;
  }
}

// The line keeps off the last column, is not shown on a terminal too narrow
// for it, and once the terminal has been made narrower than the line (which
// a rewrapping terminal has then spread over more rows) it wipes those rows
// too.
TEST(ProgressLine, FitsTheTerminalAndWipesWhatANarrowerOneWrapped) {
  std::int64_t now = 0;
  int columns = 80;
  std::ostringstream err;
  {
    ProgressLine line(
        err, true, [&] { return now; }, [&] { return columns; });
    EXPECT_EQ(line.Room(), 79U);
    now += 100;
    line.Show(std::string(60, 'a'));
    columns = 25;
    EXPECT_EQ(line.Room(), 24U);
    now += 100;
    line.Show(std::string(30, 'b'));
    columns = 10;
    EXPECT_EQ(line.Room(), 0U);
    now += 100;
    line.Show("hidden");
    columns = 0;  // no width told: the usual 80
    now += 100;
    line.Show("back");
  }
  EXPECT_EQ(err.str(), "\r" + std::string(60, 'a') + "\r\x1b[2A\x1b[J\r" + std::string(24, 'b') +
                           "\r\x1b[2A\x1b[J\rback\r    \r");
}

// What a single count of a chain of eight writes on a shown progress line
// when each look at the clock takes `step` milliseconds.
std::string SingleCountProgress(std::int64_t step) {
  testing::TempFolder folder;
  folder.Build(testing::Chain(8));
  BatchCountOptions options;
  options.rin = 1;
  options.format = BatchFormat::kCsv;
  options.database = folder.DatabaseFolder();
  testing::TestConsole test;
  std::ostringstream out;
  std::ostringstream err;
  std::int64_t now = 0;
  ProgressLine progress(err, true, [&now, step] { return now += step; });
  EXPECT_EQ(CountWithoutScreen(test.console, options, out, err, progress), 0);
  progress.Clear();
  return err.str();
}

TEST(ProgressLine, ASingleCountShowsTheGenerationReachedOnceItHasRunASecond) {
  const std::string slow = SingleCountProgress(150);
  EXPECT_NE(slow.find("\rgeneration "), std::string::npos) << slow;
  EXPECT_NE(slow.find(" list entries so far"), std::string::npos) << slow;
  EXPECT_TRUE(slow.ends_with('\r')) << slow;
  // Due every few entries, but the walk ends within its first second.
  EXPECT_EQ(SingleCountProgress(30), "");
}

}  // namespace
}  // namespace tallyroot
