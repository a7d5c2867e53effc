/*
 * Drives a progress line with a clock the test sets by hand, so that what reaches the stream can
 * be compared byte for byte, and checks the texts that describe progress.
 */
#include "app/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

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
    // The first text waits 100 ms from construction; "short" then gets 12 blanks to cover the 17
    // characters before it.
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

TEST(ProgressLine, TellsPeopleDoneAndTheRateOrTheGenerationReached) {
  EXPECT_EQ(PeopleProgress(0, 200, 0), "[....................] 0 of 200 people, 0 a second");
  // 150 of 200 fills 15 of the 20 marks, and 150 people in 500 ms make 300 a second.
  EXPECT_EQ(PeopleProgress(150, 200, 500),
            "[###############.....] 150 of 200 people, 300 a second");
  EXPECT_EQ(PeopleProgress(0, 0, 10), "[####################] 0 of 0 people, 0 a second");
  EXPECT_EQ(WalkProgress(23, 1048574), "generation 23, 1048574 list entries so far");
}

}  // namespace
}  // namespace tallyroot
