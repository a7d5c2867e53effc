/*
 * Checks how text, numbers, templates and tabs reach the screen, the printer and a file through
 * the same print calls. The destination decides the rules: screen and printer break lines at 80
 * columns and move an item that does not fit to a new line, while a file does neither and tabs
 * over 255 columns. Each test starts with a new TestConsole and compares its cells, its cursor,
 * the bytes its printer received or a finished file. The printer tests also cover failed outputs,
 * which are tried again only when a recovery handler is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_console.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;
using testing::TrimmedScreen;

// The first `rows` rows of the screen, trailing blanks removed.
std::string TopRows(const Console& console, int rows) {
  const std::string screen = TrimmedScreen(console);
  std::size_t end = 0;
  // Each pass steps just past one more line end. The screen text needs at least `rows` of them,
  // since npos + 1 wraps to 0 and the search would start again at the top.
  for (int row = 0; row < rows; ++row) end = screen.find('\n', end) + 1;
  return screen.substr(0, end);
}

TEST(FitRule, AnItemThatDoesNotFitStartsANewLineUnlessAtColumnOne) {
  struct Case {
    const char* name;
    int column;
    std::string text;
    std::string rows;  // rows 1 and 2 afterwards
    int end_row;
    int end_column;
  };
  // 81 characters: when the text starts at column 1, "b" lands on column 80 and "c" is the one
  // that wraps.
  const std::string long_text = std::string(79, 'a') + "bc";
  // From column 78 three columns are left, so "xyz" stays and "wxyz" moves down whole. A text
  // longer than a line also moves down first unless it is already at column 1, and only then
  // wraps; from column 5 its "c" therefore ends up on row 3, outside the two rows compared. Empty
  // text fits even at column 80.
  const Case cases[] = {
      {"fits exactly", 78, "xyz", std::string(77, ' ') + "xyz\n\n", 2, 1},
      {"one too many", 78, "wxyz", "\nwxyz\n", 2, 5},
      {"longer than a line, at column 1", 1, long_text, std::string(79, 'a') + "b\nc\n", 2, 2},
      {"longer than a line, mid line", 5, long_text, "\n" + std::string(79, 'a') + "b\n", 3, 2},
      {"empty text at the line's end", 80, "", "\n\n", 1, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole t;
    Locate(t.console, 1, c.column);
    PrintText(t.console, kToScreen, c.text, false);
    EXPECT_EQ(TopRows(t.console, 2), c.rows);
    EXPECT_EQ(CursorRow(t.console), c.end_row);
    EXPECT_EQ(CursorColumn(t.console), c.end_column);
  }
}

TEST(FitRule, PrintNumberCountsBothBlanks) {
  TestConsole t;
  PrintNumber(t.console, kToScreen, 0, false);
  // The number takes three columns: the sign position, the digit and a blank after it. The cursor
  // is therefore at column 4.
  EXPECT_EQ(RowText(t.console, 1).substr(0, 4), " 0  ");
  EXPECT_EQ(CursorColumn(t.console), 4);

  Locate(t.console, 1, 78);
  // " 12345 " is seven characters and only three columns are left, so it starts row 2 and ends
  // before column 8.
  PrintNumber(t.console, kToScreen, 12345, false);
  EXPECT_EQ(TopRows(t.console, 2), " 0\n 12345\n");
  EXPECT_EQ(CursorColumn(t.console), 8);

  // "-12 " fits from column 8, so it stays on row 2, and the line end then moves the cursor to row
  // 3.
  PrintNumber(t.console, kToScreen, -12, true);
  EXPECT_EQ(TopRows(t.console, 2), " 0\n 12345 -12\n");
  EXPECT_EQ(CursorRow(t.console), 3);
}

TEST(FitRule, PrintUsingIgnoresIt) {
  TestConsole t;
  Locate(t.console, 1, 78);
  // The text is "    15". Three of its blanks fill columns 78 to 80 and the rest, " 15", runs on
  // to row 2 instead of the whole item moving down.
  PrintUsing(t.console, kToScreen, "######", 15, false);
  EXPECT_EQ(TopRows(t.console, 2), "\n 15\n");
}

TEST(TabTo, WritesBlanksUpToTheColumnOnThisLineOrTheNext) {
  struct Case {
    int from;
    int target;
    std::string row1;  // written blanks show against the "#" filling
    std::string row2;
    int end_row;
    int end_column;
  };
  const std::string filled(80, '#');
  const std::string three_blanks = "   " + std::string(77, '#');
  // Going back from column 10 to 4 moves to row 2 and writes three blanks there; the rest of row 1
  // keeps its "#" signs. Target 84 becomes (84 - 1) mod 80 + 1 = 4.
  const Case cases[] = {
      {1, 4, three_blanks, filled, 1, 4},  {4, 4, filled, filled, 1, 4},
      {10, 4, filled, three_blanks, 2, 4}, {5, 0, filled, filled, 2, 1},  // below 1 counts as 1
      {1, 84, three_blanks, filled, 1, 4},                                // modulo the width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.target));
    TestConsole t;
    // The cells are set directly, so the filling does not move the cursor or wrap.
    for (int column = 1; column <= kScreenColumns; ++column) {
      CellAt(t.console, 1, column).code = '#';
      CellAt(t.console, 2, column).code = '#';
    }
    Locate(t.console, 1, c.from);
    TabTo(t.console, kToScreen, c.target);
    EXPECT_EQ(RowText(t.console, 1), c.row1);
    EXPECT_EQ(RowText(t.console, 2), c.row2);
    EXPECT_EQ(CursorRow(t.console), c.end_row);
    EXPECT_EQ(CursorColumn(t.console), c.end_column);
  }
}

TEST(TabTo, FromAFullLineStartsTheNextOne) {
  TestConsole t;
  PrintText(t.console, kToScreen, std::string(80, 'x'), false);
  // The full line already counts as ended, so the tab goes to row 2 and must not skip on to row 3.
  TabTo(t.console, kToScreen, 3);
  EXPECT_EQ(CursorRow(t.console), 2);
  EXPECT_EQ(CursorColumn(t.console), 3);
}

// A long walk or scan can follow an output without any key wait, so the
// terminal must show each screen output when it is made.
TEST(ScreenChannel, EveryOutputIsShownAtOnce) {
  TestConsole test;
  Console& console = test.console;
  Locate(console, 23, 1);
  PrintText(console, kToScreen, "Searching ...", false);
  // Compared without a PollKey in between, which would hide an output that waits for the next key
  // check.
  EXPECT_EQ(test.terminal.presented_cells(), console.cells);
  TabTo(console, kToScreen, 20);
  PrintUsing(console, kToScreen, "###", 7, true);
  EXPECT_EQ(test.terminal.presented_cells(), console.cells);
  // The line end after the number moves from row 23 to row 24, and that cursor move must be shown
  // as well.
  EXPECT_EQ(test.terminal.presented_cursor().row, 24);
}

TEST(PrinterChannel, CountsColumnsAndBreaksLines) {
  struct Case {
    const char* name;
    std::vector<std::string> texts;  // each printed with a line end
    std::string bytes;
  };
  // The printer breaks the line as soon as column 80 is filled. A line end straight after that is
  // a second break, hence the empty line; on the screen the same sequence moves down only one
  // line.
  const Case cases[] = {
      {"eighty characters leave an empty line",
       {std::string(80, 'x')},
       std::string(80, 'x') + "\r\n\r\n"},
      {"automatic break past column 80",
       {std::string(100, 'y')},
       std::string(80, 'y') + "\r\n" + std::string(20, 'y') + "\r\n"},
      {"a carriage return is followed by a line feed", {"a\rb"}, "a\r\nb\r\n"},
      {"empty line", {""}, "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole t;
    for (const std::string& text : c.texts) PrintText(t.console, kToPrinter, text, true);
    EXPECT_EQ(t.printer.bytes, c.bytes);
    EXPECT_TRUE(t.console.printer_used);
  }
}

TEST(PrinterChannel, FitRuleAndTabulationUseThePrinterColumn) {
  TestConsole t;
  PrintText(t.console, kToPrinter, std::string(75, 'a'), false);
  PrintText(t.console, kToPrinter, "123456", false);  // 6 > 80 - 75
  // "123456" ends at column 6, so three blanks lead to column 10. The later tab to 3 lies behind
  // the print position and starts a new line with two blanks.
  TabTo(t.console, kToPrinter, 10);
  PrintNumber(t.console, kToPrinter, 42, false);
  TabTo(t.console, kToPrinter, 3);
  PrintUsing(t.console, kToPrinter, "###", 7, true);
  EXPECT_EQ(t.printer.bytes, std::string(75, 'a') + "\r\n123456   " + " 42 \r\n" + "    7\r\n");
  // printer_column counts the characters on the current line, so it is 0 after a line end.
  EXPECT_EQ(t.console.printer_column, 0);
  // The screen is untouched.
  EXPECT_EQ(RowText(t.console, 1), std::string(80, ' '));
}

TEST(PrinterChannel, AFailedOutputRunsAgainAfterRecoveryAndPrintsOnce) {
  TestConsole t;
  std::vector<int> recovered;
  // The handler returns normally, which lets the failed output run again; here it fails twice
  // before it succeeds.
  t.console.error_recovery = [&](const RunTimeError& error) { recovered.push_back(error.number); };
  PrintText(t.console, kToPrinter, std::string(70, 'a'), false);
  t.printer.failures = {24, 27};
  // The retry starts from column 70 again, so the fit rule breaks the line
  // once and nothing is doubled.
  PrintText(t.console, kToPrinter, std::string(20, 'b'), true);
  PrintUsing(t.console, kToPrinter, "###.######", 0.5, true);
  EXPECT_EQ(recovered, (std::vector<int>{24, 27}));
  EXPECT_EQ(t.printer.bytes,
            std::string(70, 'a') + "\r\n" + std::string(20, 'b') + "\r\n  0.500000\r\n");
}

TEST(PrinterChannel, WithoutRecoveryTheErrorPropagatesAndTheColumnStays) {
  TestConsole t;
  PrintText(t.console, kToPrinter, "abc", false);
  t.printer.failures = {25};
  EXPECT_EQ(RaisedError([&] { PrintText(t.console, kToPrinter, "def", true); }), 25);
  // The column still matches what was really printed, so the next "def" continues the line after
  // "abc".
  EXPECT_EQ(t.console.printer_column, 3);
  PrintText(t.console, kToPrinter, "def", true);
  EXPECT_EQ(t.printer.bytes, "abcdef\r\n");
}

TEST(PrinterChannel, EndPrinterDocumentOnlyAfterUse) {
  TestConsole t;
  EndPrinterDocument(t.console);
  EXPECT_EQ(t.printer.documents, 0);
  PrintText(t.console, kToPrinter, "report", true);
  EndPrinterDocument(t.console);
  // The first call cleared printer_used, so this one must not end a second document.
  EndPrinterDocument(t.console);
  EXPECT_EQ(t.printer.documents, 1);
  EXPECT_FALSE(t.console.printer_used);
}

TEST(FileChannel, WritesBytesAsTheyStandWithCrLfAndTabsToColumn255) {
  TempFolder folder;
  const std::string path = folder.File("REPORT.TXT");
  {
    // The channel is closed and this scope left before ReadBytes, so the comparison sees the
    // finished file.
    TestConsole t;
    FileChannel channel(path);
    // No fit rule and no automatic break in a file.
    PrintText(t.console, ToFile(channel), std::string(100, 'x'), false);
    PrintText(t.console, ToFile(channel), std::string(100, 'y') + "\a", true);
    // The result 4 counts from 0, so four blanks come before "-3". The line is already longer than
    // that, which forces a new line first.
    TabTo(t.console, ToFile(channel), 260);  // (260 - 1) mod 255: column 4
    PrintNumber(t.console, ToFile(channel), -3, false);
    TabTo(t.console, ToFile(channel), 3);  // already beyond: a new line first
    PrintUsing(t.console, ToFile(channel), "##", 5, true);
    EndLine(t.console, ToFile(channel));
    EXPECT_EQ(channel.column, 0);
    channel.file.Close();
    EXPECT_EQ(RowText(t.console, 1), std::string(80, ' '));
  }
  EXPECT_EQ(ReadBytes(path), std::string(100, 'x') + std::string(100, 'y') + "\a\r\n" +
                                 "    -3 \r\n" + "   5\r\n\r\n");
}

}  // namespace
}  // namespace tallyroot
