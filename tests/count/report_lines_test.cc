/*
 * Checks the lines that the report functions write below the header, on the screen and in the copy
 * that goes to the printer or a file. Each test prepares a ReportUnderWay, calls one function on
 * its console and report, and then compares screen rows with the copied bytes. The functions that
 * close a report also wait for a key and finish the copy, so their tests check that the key was
 * used and the file released.
 */
#include "count/report_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "count/report.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::ColoursAt;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;
using testing::TrimmedRow;

// Printer and Screen, File and Screen.
constexpr std::int16_t kCopyDestinations[] = {2, 3};

// A report under way: the header is written and the cursor stands on row 3,
// column 1 in the normal colours, as the walk finds it.
struct ReportUnderWay {
  // Only destination 3 opens a file; for 2 the copy gathers in the test printer.
  explicit ReportUnderWay(std::int16_t destination) {
    report.destination = destination;
    if (destination == 3) report.file = std::make_unique<FileChannel>(folder.File("REPORT.TXT"));
    SetColor(test.console, 7, 1);
    ClearScreen(test.console);
    Locate(test.console, 3, 1);
  }
  // What went to the printer or into the report file.
  std::string Copy() {
    // ReportGeneration leaves the file open, so it is closed here before its bytes are read. The
    // closing functions have already released it, hence the test for null. Nothing more can be
    // reported to the file after this call.
    if (report.destination == 2) return test.printer.bytes;
    if (report.file) report.file->file.Close();
    return ReadBytes(folder.File("REPORT.TXT"));
  }
  std::string Row(int row) const { return TrimmedRow(test.console, row); }

  // Members are destroyed in reverse order, so the report lets go of its file before the folder
  // that holds it goes.
  TempFolder folder;
  // The single key answers one "Hit <Enter>"; a function that waits must use it up.
  TestConsole test{"x"};
  Report report;
};

TEST(ReportGeneration, LineLayoutOnScreenAndInTheCopy) {
  const struct {
    std::int16_t generation;
    std::int32_t count;
    const char* line;
  } cases[] = {
      {2, 2, "   Generation #  2 has      2 for 100.000000 percent out of             2"},
      {2, 1, "   Generation #  2 has      1 for  50.000000 percent out of             2"},
      {10, 1, "   Generation # 10 has      1 for   0.195313 percent out of           512"},
      {21, 1048576, "   Generation # 21 has %1048576 for 100.000000 percent out of       1048576"},
      {48, 3, "   Generation # 48 has      3 for   0.000000 percent out of%140737488355328"},
      {60, 1, "   Generation # 60 has      1 for   0.000000 percent out of%576460752303423500"},
      // Beyond the template and its four extra positions the power is written
      // exactly as a power; past generation 1024 it is beyond a double.
      {61, 7, "   Generation # 61 has      7 for   0.000000 percent out of%2^60"},
      {1100, 5, "   Generation #%1100 has      5 for   0.000000 percent out of%2^1099"},
  };
  for (const auto& c : cases) {
    for (const std::int16_t destination : kCopyDestinations) {
      ReportUnderWay run(destination);
      ReportGeneration(run.test.console, run.report, c.generation, c.count);
      EXPECT_EQ(run.Row(3), c.line) << c.generation;
      EXPECT_EQ(run.Copy(), std::string(c.line) + "\r\n") << c.generation;
      // The line end was written too, so the next generation starts on its own row.
      EXPECT_EQ(CursorRow(run.test.console), 4);
    }
  }
}

TEST(ReportLastGeneration, ClosingLinesThenHitEnterOnTheScreenOnly) {
  const std::string tab(19, ' ');
  for (const std::int16_t destination : kCopyDestinations) {
    ReportUnderWay run(destination);
    ReportLastGeneration(run.test.console, run.report, 4, 7);
    EXPECT_EQ(run.Row(3), "");
    EXPECT_EQ(run.Row(4), tab + "Generation # 4 is the last generation.");
    // The row is trimmed, so the blank that follows the number shows only in the copy below.
    EXPECT_EQ(run.Row(5), tab + "The total number of ancestors is 7");
    EXPECT_EQ(run.Row(6), tab + "There are no entries in generation # 5");
    EXPECT_EQ(run.Row(7), "");
    EXPECT_EQ(run.Row(8), "Hit <Enter>");
    EXPECT_FALSE(run.test.terminal.KeysLeft());
    EXPECT_EQ(run.Copy(), "\r\n" + tab + "Generation # 4 is the last generation.\r\n" + tab +
                              "The total number of ancestors is 7 \r\n" + tab +
                              "There are no entries in generation # 5 \r\n");
    // Copy closes a file but keeps its channel, so a null pointer here means that the function
    // itself released it.
    EXPECT_EQ(run.report.file, nullptr);
    // The printer's document has to be ended exactly once, and not at all when the copy goes to a
    // file.
    EXPECT_EQ(run.test.printer.documents, destination == 2 ? 1 : 0);
  }
}

TEST(ReportNoParents, OneLineInTheCopyAndThreeBlanksBeforeHitOnTheScreen) {
  for (const std::int16_t destination : kCopyDestinations) {
    ReportUnderWay run(destination);
    ReportNoParents(run.test.console, run.report, 5);
    // The prompt shares the row with the message on the screen, while the copy ends its line right
    // after the number's blank.
    EXPECT_EQ(run.Row(3), "There are no parents for RIN 5   Hit <Enter>");
    EXPECT_FALSE(run.test.terminal.KeysLeft());
    EXPECT_EQ(run.Copy(), "There are no parents for RIN 5 \r\n");
    EXPECT_EQ(run.report.file, nullptr);
    EXPECT_EQ(run.test.printer.documents, destination == 2 ? 1 : 0);
  }
}

TEST(ReportAncestryLoop, SaysWhatWasFoundAndWhatWasCounted) {
  const std::string message =
      "The ancestry loops back on itself: an individual is his own ancestor.";
  const std::string tab(19, ' ');
  ReportUnderWay run(3);
  // The total fits full generations 2 to 15: 2 + 4 + ... + 16384 is 32766.
  ReportAncestryLoop(run.test.console, run.report, 15, 32766);
  EXPECT_EQ(run.Row(4), message);
  EXPECT_EQ(ColoursAt(run.test.console, 4, 1), "14/4");
  // The warning colours must not spill over: the next row is back in the normal ones.
  EXPECT_EQ(ColoursAt(run.test.console, 5, 1), "7/1");
  EXPECT_EQ(run.Row(5), tab + "Counting stopped after generation # 15");
  EXPECT_EQ(run.Row(6), tab + "The total number of ancestors counted is 32766");
  EXPECT_EQ(run.Row(8), "Hit <Enter>");
  EXPECT_FALSE(run.test.terminal.KeysLeft());
  EXPECT_EQ(run.Copy(), "\r\n" + message + "\r\n" + tab +
                            "Counting stopped after generation # 15 \r\n" + tab +
                            "The total number of ancestors counted is 32766 \r\n");
}

}  // namespace
}  // namespace tallyroot
