/*
 * Plays scripted keys to the text console's input calls and checks the values they return and the
 * screen they leave. The first tests take single keys, as codes or as text. The InputLine tests
 * type whole replies and compare the returned string with the row, the cursor and the tones,
 * including replies that wrap, scroll or reach the length limit. The last test covers InputNumber,
 * which converts such a reply and asks again when it is not one number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/text_console.h"
#include "platform/interruption.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::TestConsole;
using testing::TrimmedRow;
using testing::TrimmedScreen;
using testing::TrimTrailingBlanks;

TEST(Keys, PollAndWaitGiveTheCodesOfOrdinaryAndExtendedKeys) {
  struct Case {
    const char* script;
    KeyCode code;
  };
  // An ordinary key gives its character code, an extended key its scan code times 256: F1 has scan
  // code 59, and 59 * 256 = 15104.
  const Case cases[] = {
      {"a", 97},       {"{Enter}", 13}, {"{Esc}", 27},        {"{#200}", 200},
      {"{F1}", 15104}, {"{Up}", 18432}, {"{ShiftTab}", 3840}, {"{CtrlRight}", 29696},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each call needs a console of its own, because the first one takes the only key.
    TestConsole poll(c.script);
    EXPECT_EQ(PollKey(poll.console), c.code);
    TestConsole wait(c.script);
    EXPECT_EQ(WaitKey(wait.console), c.code);
  }
}

TEST(Keys, PollGivesZeroAtOnceWhenNoKeyWaits) {
  TestConsole t;
  EXPECT_EQ(PollKey(t.console), 0);
}

TEST(Keys, WaitKeyTextGivesTheKeyText) {
  TestConsole t("y{F2}");
  EXPECT_EQ(WaitKeyText(t.console), "y");
  // An extended key's text is a zero byte and the scan code, 60 for F2. The list of characters
  // keeps the zero, which would end a plain literal.
  EXPECT_EQ(WaitKeyText(t.console), std::string({'\0', '\x3c'}));
}

TEST(Keys, TheScreenIsPresentedBeforeAKeyIsTaken) {
  TestConsole t("k");
  SetColor(t.console, 14, 4);
  Locate(t.console, 3, 5, 1);
  PrintText(t.console, kToScreen, "Hit <Enter>", false);
  WaitKey(t.console);
  EXPECT_EQ(t.terminal.presented_cells(), t.console.cells);
  // Printing starts at column 5 and the text has 11 characters, so the cursor stands at 16.
  EXPECT_EQ(t.terminal.presented_cursor(), (CursorState{3, 16, true, 7, 7}));
}

TEST(InputLine, EditingKeysShapeTheReply) {
  struct Case {
    const char* name;
    const char* keys;
    std::string text;
  };
  // Typing overwrites until Ins, and a cursor move ends inserting: after Ins and x the text is
  // xabc, Right steps over the a, and y replaces the b, giving xayc. Tab stops lie every eight
  // characters from the start of the reply, not of the row, so ab gets six blanks even behind the
  // six-character prompt.
  const Case cases[] = {
      {"plain", "abc{Enter}", "abc"},
      {"empty", "{Enter}", ""},
      {"blanks kept", "  a  {Enter}", "  a  "},
      {"overwrite by default", "abc{Home}x{Enter}", "xbc"},
      {"insert", "abc{Home}{Ins}xy{Enter}", "xyabc"},
      {"Ins again overwrites", "abc{Home}{Ins}x{Ins}y{Enter}", "xybc"},
      {"a move ends inserting", "abc{Home}{Ins}x{Right}y{Enter}", "xayc"},
      {"Esc ends inserting", "ab{Home}{Ins}{Esc}xy{Home}z{Enter}", "zy"},
      {"Left", "abc{Left}{Left}x{Enter}", "axc"},
      {"Left at the start", "ab{Home}{Left}x{Enter}", "xb"},
      {"Right at the end appends a blank", "ab{Right}{Right}c{Enter}", "ab  c"},
      {"End", "abc{Home}{End}d{Enter}", "abcd"},
      {"Backspace", "abc{Backspace}d{Enter}", "abd"},
      {"Backspace at the start takes the first", "abc{Home}{Backspace}{Enter}", "bc"},
      {"Del", "abc{Left}{Left}{Del}{Enter}", "ac"},
      {"Del at the end", "abc{Del}{Enter}", "abc"},
      {"Ctrl-End", "abcdef{Home}{Right}{Right}{CtrlEnd}{Enter}", "ab"},
      {"Esc", "abc{Esc}xy{Enter}", "xy"},
      {"Tab", "ab{Tab}c{Enter}", "ab      c"},
      {"Tab at a stop", "{Tab}{Tab}x{Enter}", std::string(16, ' ') + "x"},
      {"Tab inserting", "abc{Home}{Ins}{Tab}{Enter}", "        abc"},
      {"Ctrl-Left", "one two  three{CtrlLeft}{CtrlLeft}X{Enter}", "one Xwo  three"},
      {"Ctrl-Right", "one two{Home}{CtrlRight}X{Enter}", "one Xwo"},
      {"Ctrl-Right in the last word", "one two{Home}{CtrlRight}{CtrlRight}X{Enter}", "one twoX"},
      {"Up, Down and other keys do nothing", "ab{Up}{Down}{F1}{CtrlA}c{Enter}", "abc"},
      {"characters beyond ASCII", "{#130}{#178}{Enter}", "\x82\xb2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole t(c.keys);
    Locate(t.console, 5, 1);
    EXPECT_EQ(InputLine(t.console, "Name: "), c.text);
    // The row shows the prompt and the final text; erased cells are blank.
    EXPECT_EQ(TrimmedRow(t.console, 5), TrimTrailingBlanks("Name: " + c.text));
    EXPECT_EQ(CursorRow(t.console), 6);
    EXPECT_EQ(CursorColumn(t.console), 1);
    EXPECT_FALSE(t.terminal.KeysLeft());
  }
}

TEST(InputLine, ShowsTheCursorWhileTypingAndRestoresItAfter) {
  TestConsole t("ab{Left}{Enter}");
  // The cursor is hidden first, so that the test can tell showing it during input from leaving it
  // as it was. The prompt and ab move it from 10 to 14, and Left to 13.
  Locate(t.console, 2, 10, 0);
  InputLine(t.console, "? ");
  // The last key was taken with the cursor shown on the "b".
  EXPECT_EQ(t.terminal.presented_cursor(), (CursorState{2, 13, true, 7, 7}));
  EXPECT_FALSE(t.console.cursor_visible);
}

TEST(InputLine, HoldsAt255CharactersAndBeepsForMore) {
  TestConsole t(std::string(256, 'q') + "{Right}{Enter}");
  const std::string text = InputLine(t.console, "> ");
  EXPECT_EQ(text, std::string(255, 'q'));
  // One tone is for the 256th character and one for Right, which at the end of the text would have
  // to append a blank.
  EXPECT_EQ(t.terminal.tones(), 2);
  // The prompt and 255 characters fill three rows and 17 cells of the fourth.
  EXPECT_EQ(TrimmedScreen(t.console).substr(0, 3 * 81 + 18),
            "> " + std::string(78, 'q') + "\n" + std::string(80, 'q') + "\n" +
                std::string(80, 'q') + "\n" + std::string(17, 'q') + "\n");
  EXPECT_EQ(CursorRow(t.console), 5);
}

TEST(InputLine, TextRunningOffTheBottomScrollsAndEditsFollowIt) {
  // Rows 1-24 scroll under the text's second row and again for the line end
  // after Enter; a first row on row 25 stays there.
  struct Case {
    int start_row;
    int first_part_row;
    int second_part_row;
  };
  // From row 24 the text's first row scrolls up twice, to 22, and its second from 24 to 23. From
  // row 25 the first row stays, and only the second moves.
  for (const Case& c : {Case{24, 22, 23}, Case{25, 25, 23}}) {
    SCOPED_TRACE(c.start_row);
    // Home comes after the first scroll, so X lands on the first character only if the editor has
    // moved its idea of where the reply starts. Backspace then leaves 81 characters, one of them
    // on the second row.
    TestConsole t(std::string(82, 'a') + "{Home}X{End}{Backspace}{Enter}");
    PrintText(t.console, kToScreen, "top", false);
    Locate(t.console, c.start_row, 1);
    EXPECT_EQ(InputLine(t.console, ""), "X" + std::string(80, 'a'));
    EXPECT_EQ(RowText(t.console, c.first_part_row), "X" + std::string(79, 'a'));
    EXPECT_EQ(TrimmedRow(t.console, c.second_part_row), "a");
    EXPECT_EQ(TrimmedRow(t.console, 24), "");
    EXPECT_EQ(TrimmedRow(t.console, 1), "");
    EXPECT_EQ(CursorRow(t.console), 24);
    EXPECT_EQ(CursorColumn(t.console), 1);
  }
}

// A reply that exactly fills the row must not cost an extra line: Enter leads to row 2, not 3.
TEST(InputLine, EightyCharactersThenEnterMoveDownOneLine) {
  TestConsole t(std::string(80, 'z') + "{Enter}");
  InputLine(t.console, "");
  EXPECT_EQ(CursorRow(t.console), 2);
  EXPECT_EQ(CursorColumn(t.console), 1);
}

TEST(InputLine, CtrlCEndsTheProgramWithoutClearing) {
  TestConsole t("ab{CtrlC}");
  EXPECT_THROW(InputLine(t.console, "? "), Interruption);
  EXPECT_EQ(TrimmedRow(t.console, 1), "? ab");
}

TEST(InputNumber, AsksAgainUntilTheReplyIsOneNumber) {
  struct Case {
    const char* reply;
    bool accepted;
    std::int32_t value;  // of the reply, or of the "7" typed after a refusal
  };
  // An empty reply counts as 0, halves round to the even neighbour, and 2147483648 is one more
  // than 32 bits with a sign can hold.
  const Case cases[] = {
      {"", true, 0},       {"12.5", true, 12}, {"13.5", true, 14},
      {"&HFF", true, 255}, {"-7", true, -7},   {" 42 ", true, 42},
      {"abc", false, 7},   {"1,2", false, 7},  {"2147483648", false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.reply + "\"");
    // The 7 follows every reply. An accepted reply leaves it unread, which KeysLeft shows below; a
    // refused one has it answer the second question.
    TestConsole t(std::string(c.reply) + "{Enter}7{Enter}");
    Locate(t.console, 16, 1);
    PrintText(t.console, kToScreen, "Which RIN", false);
    EXPECT_EQ(InputNumber(t.console), c.value);
    EXPECT_EQ(TrimmedRow(t.console, 16), TrimTrailingBlanks("Which RIN? " + std::string(c.reply)));
    if (c.accepted) {
      EXPECT_TRUE(t.terminal.KeysLeft());
      EXPECT_EQ(TrimmedRow(t.console, 17), "");
      EXPECT_EQ(CursorRow(t.console), 17);
    } else {
      EXPECT_EQ(RowText(t.console, 17), "Redo from start" + std::string(65, ' '));
      EXPECT_EQ(TrimmedRow(t.console, 18), "? 7");
      EXPECT_EQ(CursorRow(t.console), 19);
    }
    EXPECT_EQ(CursorColumn(t.console), 1);
  }
}

}  // namespace
}  // namespace tallyroot
