/*
 * Checks the screen model: 25 rows of 80 cells, each with a character code and a colour attribute,
 * plus a cursor. The tests print, locate, colour and clear, then look at the cells, the cursor the
 * model reports and the one the terminal was shown. These two cursors differ after a full line,
 * because the move to the next line, and any scroll it needs, waits for further output. Colours
 * set beforehand apply to cells written, cleared or scrolled in later.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/end_program.h"
#include "console/text_console.h"
#include "tests/support/raised_error.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::ColoursAt;
using testing::RaisedError;
using testing::TestConsole;

// Puts a different letter on every row, so that a scroll shows which moved.
void FillRowsWithLetters(Console& console) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      // Row 1 gets "A" and row 25 gets "Y". Setting the codes directly keeps the attributes and
      // the cursor, while printing would wrap and scroll.
      CellAt(console, row, column).code = static_cast<std::uint8_t>('A' + row - 1);
    }
  }
}

TEST(ScreenModel, EightyCharactersThenLineEndMoveDownOneLine) {
  TestConsole t;
  PrintText(t.console, kToScreen, std::string(80, 'x'), false);
  // Line full: the next character goes to row 2, the cursor shows on column 80.
  EXPECT_EQ(CursorRow(t.console), 2);
  EXPECT_EQ(CursorColumn(t.console), 1);
  PollKey(t.console);
  EXPECT_EQ(t.terminal.presented_cursor().row, 1);
  EXPECT_EQ(t.terminal.presented_cursor().column, 80);

  // The line end uses up the pending move, so the cursor stays at row 2 and does not leave an
  // empty line.
  EndLine(t.console, kToScreen);
  EXPECT_EQ(CursorRow(t.console), 2);
  EXPECT_EQ(CursorColumn(t.console), 1);
  EXPECT_EQ(RowText(t.console, 2), std::string(80, ' '));
}

TEST(ScreenModel, LineEndOnRows24And25ScrollsRowsOneTo24) {
  for (const int start_row : {24, 25}) {
    SCOPED_TRACE(start_row);
    TestConsole t;
    FillRowsWithLetters(t.console);
    SetColor(t.console, 14, 4);
    Locate(t.console, start_row, 10);
    EndLine(t.console, kToScreen);

    for (int row = 1; row <= 23; ++row) {
      // Each row now holds the letter of the row below it: row 1 shows "B" and row 23 shows "X".
      EXPECT_EQ(RowText(t.console, row), std::string(80, static_cast<char>('A' + row)));
    }
    EXPECT_EQ(RowText(t.console, 24), std::string(80, ' '));
    EXPECT_EQ(ColoursAt(t.console, 24, 1), "14/4");
    EXPECT_EQ(ColoursAt(t.console, 24, 80), "14/4");
    // Row 25 is not part of the scroll and keeps its letters and colours, even when the line end
    // was given there.
    EXPECT_EQ(RowText(t.console, 25), std::string(80, 'Y'));
    EXPECT_EQ(ColoursAt(t.console, 25, 1), "7/0");
    EXPECT_EQ(CursorRow(t.console), 24);
    EXPECT_EQ(CursorColumn(t.console), 1);
  }
}

TEST(ScreenModel, EightyBlanksOnRow25DoNotScrollUntilTheNextCharacter) {
  TestConsole t;
  FillRowsWithLetters(t.console);
  Locate(t.console, 25, 1);
  PrintText(t.console, kToScreen, std::string(80, ' '), false);
  EXPECT_EQ(RowText(t.console, 1), std::string(80, 'A'));
  EXPECT_EQ(RowText(t.console, 25), std::string(80, ' '));
  // The model already reports row 24, the place of the next character after the scroll, although
  // nothing has scrolled yet.
  EXPECT_EQ(CursorRow(t.console), 24);
  EXPECT_EQ(CursorColumn(t.console), 1);

  // This character sets off the waiting scroll of rows 1 to 24 and lands on the emptied row 24,
  // not on row 25.
  PrintText(t.console, kToScreen, "z", false);
  EXPECT_EQ(RowText(t.console, 1), std::string(80, 'B'));
  EXPECT_EQ(RowText(t.console, 24), "z" + std::string(79, ' '));
  EXPECT_EQ(RowText(t.console, 25), std::string(80, ' '));
}

TEST(ScreenModel, EveryByteIsStoredAsItsCellControlCodesIncluded) {
  TestConsole t;
  // A line feed or carriage return in a printed text does not move the cursor on the screen; it
  // fills one cell like any other code. Eight codes therefore end at column 9.
  const std::string codes = {'\a', '\t', '\n', '\r', '\x1c', '\x7f', '\x11', '\xb2'};
  PrintText(t.console, kToScreen, codes, false);
  EXPECT_EQ(RowText(t.console, 1).substr(0, codes.size()), codes);
  EXPECT_EQ(CursorRow(t.console), 1);
  EXPECT_EQ(CursorColumn(t.console), 9);
}

TEST(ScreenModel, ColoursBecomeTheCellAttribute) {
  struct Case {
    int foreground;
    int background;
    std::uint8_t attribute;
  };
  // The low four bits hold the foreground, the next three the background modulo 8, and the top bit
  // the blinking. For 30 on 2: 30 is 16 + 14, giving 0x80 + 0x20 + 0x0E = 0xAE.
  const Case cases[] = {
      {7, 0, 0x07},  {7, 1, 0x17},  {14, 4, 0x4E},
      {15, 7, 0x7F}, {9, 12, 0x49},  // backgrounds 8-15 act as 0-7
      {30, 2, 0xAE}, {16, 0, 0x80},  // 16-31 blink
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.foreground) + " on " + std::to_string(c.background));
    TestConsole t;
    SetColor(t.console, c.foreground, c.background);
    PrintText(t.console, kToScreen, "x", false);
    EXPECT_EQ(CellAt(t.console, 1, 1).attribute, c.attribute);
  }
}

TEST(ScreenModel, SetColorWithOneArgumentKeepsTheBackground) {
  TestConsole t;
  SetColor(t.console, 14, 4);
  SetColor(t.console, 7);
  EXPECT_EQ(t.console.foreground, 7);
  EXPECT_EQ(t.console.background, 4);
}

TEST(ScreenModel, ArgumentsOutsideTheirRangesRaiseFive) {
  TestConsole t;
  Console& c = t.console;
  // The cases share one console, so a value that any refused call had stored would still be there
  // for the checks after the loop.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"column 0", [&] { Locate(c, 1, 0); }},
      {"column 81", [&] { Locate(c, 1, 81); }},
      {"row 0", [&] { Locate(c, 0, 1); }},
      {"row 26", [&] { Locate(c, 26, 1); }},
      {"visible 2", [&] { Locate(c, 1, 1, 2); }},
      {"start line 32", [&] { Locate(c, 1, 1, 1, 32, 7); }},
      {"foreground 32", [&] { SetColor(c, 32); }},
      {"background 16", [&] { SetColor(c, 7, 16); }},
      {"negative foreground", [&] { SetColor(c, -1); }},
  };
  for (const auto& [name, operation] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(RaisedError(operation), 5);
  }
  // A refused call changes nothing.
  EXPECT_EQ(c.row, 1);
  EXPECT_EQ(c.column, 1);
  EXPECT_FALSE(c.cursor_visible);
  EXPECT_EQ(c.foreground, 7);
  EXPECT_EQ(c.background, 0);
}

TEST(ScreenModel, LocateSetsVisibilityAndShape) {
  TestConsole t;
  Locate(t.console, 25, 80, 1, 6, 7);
  // The terminal's cursor is read after PollKey, when the position set by Locate has been
  // presented.
  PollKey(t.console);
  EXPECT_EQ(t.terminal.presented_cursor(), (CursorState{25, 80, true, 6, 7}));

  Locate(t.console, 3, 4, 0, 1);  // a start alone sets both lines
  PollKey(t.console);
  EXPECT_EQ(t.terminal.presented_cursor(), (CursorState{3, 4, false, 1, 1}));

  Locate(t.console, 5, 6);  // position only
  PollKey(t.console);
  EXPECT_EQ(t.terminal.presented_cursor(), (CursorState{5, 6, false, 1, 1}));
}

TEST(ScreenModel, ClearScreenFillsWithCurrentColoursAndHomesTheCursor) {
  TestConsole t;
  FillRowsWithLetters(t.console);
  // Colours different from the defaults show that clearing sets the attributes too, not just the
  // blanks.
  SetColor(t.console, 7, 1);
  Locate(t.console, 12, 40);
  ClearScreen(t.console);
  for (int row = 1; row <= kScreenRows; ++row)
    EXPECT_EQ(RowText(t.console, row), std::string(80, ' '));
  EXPECT_EQ(ColoursAt(t.console, 1, 1), "7/1");
  EXPECT_EQ(ColoursAt(t.console, 25, 80), "7/1");
  EXPECT_EQ(CursorRow(t.console), 1);
  EXPECT_EQ(CursorColumn(t.console), 1);
}

TEST(ScreenModel, EndProgramClearsInCurrentColoursAndEnds) {
  TestConsole t;
  FillRowsWithLetters(t.console);
  SetColor(t.console, 14, 4);
  // The program ends by an exception, so callers must let ProgramEnd pass. The screen is cleared
  // before it is thrown, which the checks below rely on.
  EXPECT_THROW(EndProgram(t.console), ProgramEnd);
  EXPECT_EQ(RowText(t.console, 13), std::string(80, ' '));
  EXPECT_EQ(ColoursAt(t.console, 13, 13), "14/4");
}

TEST(ScreenModel, DateTextGivesTodayAndShortToneSoundsOnce) {
  TestConsole t;
  // The test console supplies a fixed date, so the text does not depend on the day of the run.
  EXPECT_EQ(DateText(t.console), "03-07-1995");
  ShortTone(t.console);
  EXPECT_EQ(t.terminal.tones(), 1);
}

}  // namespace
}  // namespace tallyroot
