/*
 * Drives the field editor with scripted keys and checks what the caller gets back: the text, the
 * cursor's place, the exit and the number of tones. Edit() puts the cursor where the field begins,
 * since the editor is told the position in no other way, then runs one call and gathers the
 * results. Most cases start from a fresh console and memory; one test passes the same pair through
 * three calls to see what the memory carries over. The last two tests look at what a call leaves
 * on the console: cursor shape, cells and colours.
 */
#include "console/field_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::ColoursAt;
using testing::TestConsole;

// The field starts away from the screen's corner, so an editor that ignored the cursor's position
// would fail the column and cell checks.
constexpr int kFieldRow = 5;
constexpr int kFieldColumn = 10;

struct Edited {
  std::string text;
  int cursor = 0;  // position in the field when the exit key came
  // Preset to a value other than the 0 expected after Enter, so a call that never stored an exit
  // cannot pass those cases.
  EditExit exit = 99;
  int tones = 0;
};

// The entry is copied into the result, and the editor changes that copy in place. The console and
// the memory belong to the caller, so several calls can share them.
Edited Edit(TestConsole& test, FieldEditorMemory& memory, const std::string& entry,
            int maximum_length) {
  Locate(test.console, kFieldRow, kFieldColumn);
  Edited edited{entry};
  FieldEditor(test.console, memory, edited.text, edited.exit, maximum_length);
  // Counted from 0 at the field's first character: a cursor in column 12 gives 12 - 10 = 2.
  edited.cursor = CursorColumn(test.console) - kFieldColumn;
  edited.tones = test.terminal.tones();
  return edited;
}

TEST(FieldEditor, EachKeyChangesTheTextTheCursorOrTheExit) {
  struct Case {
    std::string name, entry;
    int maximum_length;
    std::string keys, text;
    int cursor;
    EditExit exit;
    int tones;
  };
  // End goes to the last character (SMITH gives 4), while typing can leave the cursor one behind
  // it (5). Deleting keeps the field's length and fills up with blanks, which are cut off the
  // returned text: in ABC, End stands on C at 2, Backspace takes B and moves to 1, and the second
  // End goes to 2 again although only AC comes back. Overwriting cannot lengthen the text, so on
  // an empty field both a and b only sound the tone.
  const std::vector<Case> cases = {
      {"typing into an empty field", "", 17, "SMITH{Enter}", "SMITH", 5, 0, 0},
      {"insert before the cursor", "SMITH", 17, "{Right}ab{Enter}", "SabMITH", 3, 0, 0},
      {"End on the last character", "SMITH", 17, "{End}{Enter}", "SMITH", 4, 0, 0},
      {"End on an empty field", "", 17, "{End}{Enter}", "", 0, 0, 0},
      {"Home", "SMITH", 17, "{End}{Home}{Enter}", "SMITH", 0, 0, 0},
      {"Right stops on the last character", "AB", 17, "{Right}{Right}{Right}{Enter}", "AB", 1, 0,
       0},
      {"Left stops at the start", "AB", 17, "{Right}{Left}{Left}{Enter}", "AB", 0, 0, 0},
      {"second character of a one-character field", "", 1, "ab{Enter}", "a", 1, 0, 1},
      {"full one-character field at the start", "a", 1, "b{Enter}", "b", 1, 0, 0},
      {"full field drops its last character", "ABC", 3, "{Right}X{Enter}", "AXB", 2, 0, 0},
      {"entry longer than the field", "ABCDEF", 3, "{End}X{Backspace}{Enter}", "AB", 2, 0, 1},
      {"overwrite on an empty field", "", 17, "{Ins}ab{Enter}", "", 0, 0, 2},
      {"overwrite replaces", "SMITH", 17, "{Ins}JO{Enter}", "JOITH", 2, 0, 0},
      {"overwrite at the end of the text", "AB", 17, "{Ins}{End}XY{Enter}", "AX", 2, 0, 1},
      {"Backspace keeps the length", "ABC", 17, "{End}{Backspace}{End}{Enter}", "AC", 2, 0, 0},
      {"Backspace behind the text", "", 17, "AB{Backspace}{Enter}", "A", 1, 0, 0},
      {"Backspace at the start", "AB", 17, "{Backspace}{Enter}", "AB", 0, 0, 0},
      {"Del keeps the length", "ABC", 17, "{Del}{End}{Enter}", "BC", 2, 0, 0},
      {"Del behind the text", "", 17, "AB{Del}{Enter}", "AB", 2, 0, 0},
      {"Ctrl-Y then Enter", "SMITH", 17, "{End}{CtrlY}{Enter}", "", 0, 0, 0},
      {"Ctrl-Y keeps the length", "SMITH", 17, "{CtrlY}{End}{Enter}", "", 4, 0, 0},
      {"Esc restores the entry text", "SMITH", 17, "{Ins}XY{Esc}{Enter}", "SMITH", 0, 0, 0},
      {"Esc turns insert mode on", "SMITH", 17, "{Ins}{Esc}Q{Enter}", "QSMITH", 1, 0, 0},
      {"Esc after lengthening", "AB", 17, "CDE{Esc}{End}{Enter}", "AB", 1, 0, 0},
      {"Ctrl-Q y clears to the end", "SMITH", 17, "{Right}{Right}{CtrlQ}y{Enter}", "SM", 2, 0, 0},
      {"Ctrl-Q Left y", "SMITH", 17, "{Right}{Right}{CtrlQ}{Left}y{Enter}", "S", 1, 0, 0},
      {"Ctrl-Q Y inserts and clears the flag", "SMITH", 17, "{CtrlQ}Yy{Enter}", "YySMITH", 2, 0, 0},
      {"Ctrl-Q y on an empty overwrite field", "", 17, "{Ins}{CtrlQ}y{Enter}", "", 0, 0, 1},
      {"Ctrl-Q y at the end of a full field", "", 2, "AB{CtrlQ}y{Enter}", "A", 1, 0, 1},
      {"F3 sounds the tone", "AB", 17, "{F3}{Enter}", "AB", 0, 0, 1},
      {"Ctrl-A sounds the tone", "AB", 17, "{CtrlA}{CtrlC}{Enter}", "AB", 0, 0, 2},
      {"leading blanks kept", "  AB  ", 17, "{Enter}", "  AB", 0, 0, 0},
      {"all blanks become empty", "   ", 17, "{Tab}", "", 0, 0, 0},
      {"code page character typed", "", 17, "{#130}{Enter}", "\x82", 1, 0, 0},
      {"word right to the next word", "AB  CD", 17, "{CtrlRight}{Enter}", "AB  CD", 4, 0, 0},
      {"word right without a next word", "AB", 17, "{CtrlRight}{Enter}", "AB", 1, 0, 0},
      {"word right over trailing blanks", "AB   ", 17, "{CtrlRight}{Enter}", "AB", 4, 0, 0},
      {"word right on an empty field", "", 17, "{CtrlRight}{Enter}", "", 0, 0, 0},
      {"word right behind the text", "", 17, "AB CD{CtrlRight}{Enter}", "AB CD", 5, 0, 0},
      {"word left from a word start", "AB  CD EF", 17, "{CtrlRight}{CtrlRight}{CtrlLeft}{Enter}",
       "AB  CD EF", 4, 0, 0},
      {"word left from inside a word", "AB  CD EF", 17, "{End}{CtrlLeft}{Enter}", "AB  CD EF", 4, 0,
       0},
      {"word left behind the text", "", 17, "AB CD{CtrlLeft}{Enter}", "AB CD", 0, 0, 0},
      {"word left over leading blanks", "  AB", 17, "{End}{CtrlLeft}{Enter}", "  AB", 0, 0, 0},
      {"word left within the first word", "AB", 17, "{End}{CtrlLeft}{Enter}", "AB", 0, 0, 0},
      {"Tab", "AB", 17, "X{Tab}", "XAB", 1, kExitNext, 0},
      {"Shift-Tab", "AB", 17, "X{ShiftTab}", "XAB", 1, kExitPrevious, 0},
      {"Up", "AB", 17, "X{Up}", "XAB", 1, kExitUp, 0},
      {"Down", "AB", 17, "X{Down}", "XAB", 1, kExitDown, 0},
      {"F1 keeps the changes", "AB", 17, "X{F1}", "XAB", 1, kExitSearch, 0},
      {"F2 keeps the changes", "AB", 17, "X{F2}", "XAB", 1, kExitQuit, 0},
  };
  // Fresh memory for each case keeps a pending Ctrl-Q from reaching the next one.
  for (const Case& c : cases) {
    TestConsole test(c.keys);
    FieldEditorMemory memory;
    const Edited edited = Edit(test, memory, c.entry, c.maximum_length);
    EXPECT_EQ(edited.text, c.text) << c.name;
    EXPECT_EQ(edited.cursor, c.cursor) << c.name;
    EXPECT_EQ(edited.exit, c.exit) << c.name;
    EXPECT_EQ(edited.tones, c.tones) << c.name;
    // The exit key is the last one in each script, so a key left over means that the editor
    // returned too early.
    EXPECT_FALSE(test.terminal.KeysLeft()) << c.name;
  }
}

// The first call ends between Ctrl-Q and its second key, and the flag stays set in the memory. In
// the second call Right moves to 1 without dropping the flag, and y clears from there, leaving S.
// The flag is then used up, so in the third call the same keys insert a y.
TEST(FieldEditor, CtrlQCarriesIntoTheNextCall) {
  TestConsole test("AB{CtrlQ}{Enter}{Right}y{Enter}{Right}y{Enter}");
  FieldEditorMemory memory;
  EXPECT_EQ(Edit(test, memory, "", 17).text, "AB");
  EXPECT_TRUE(memory.ctrl_q);
  EXPECT_EQ(Edit(test, memory, "SMITH", 17).text, "S");
  EXPECT_FALSE(memory.ctrl_q);
  EXPECT_EQ(Edit(test, memory, "SMITH", 17).text, "SyMITH");
}

TEST(FieldEditor, CursorShapeFollowsTheMode) {
  struct Case {
    std::string keys;
    int start_line;
  };
  for (const Case& c : std::vector<Case>{{"{Enter}", 6},
                                         {"{Ins}{Enter}", 1},
                                         {"{Ins}{Ins}{Enter}", 6},
                                         {"{Ins}{Esc}{Enter}", 6}}) {
    TestConsole test(c.keys);
    FieldEditorMemory memory;
    Edit(test, memory, "AB", 17);
    EXPECT_TRUE(test.console.cursor_visible) << c.keys;
    EXPECT_EQ(test.console.cursor_start, c.start_line) << c.keys;
    EXPECT_EQ(test.console.cursor_stop, 7) << c.keys;
    EXPECT_EQ(CursorRow(test.console), kFieldRow) << c.keys;
  }
}

TEST(FieldEditor, ScreenShowsTheFieldInTheCallersColours) {
  struct Case {
    std::string entry, keys, cells;
  };
  const std::vector<Case> cases = {
      {"", "SMITH{Enter}", "SMITH "},
      {"SMITH", "{End}{Backspace}{Enter}", "SMIH  "},
      {"SMITH", "{CtrlY}{Enter}", "      "},
      // Esc blanks what the longer edited text showed behind the entry text.
      {"AB", "CDE{Esc}{Enter}", "AB    "},
  };
  for (const Case& c : cases) {
    TestConsole test(c.keys);
    SetColor(test.console, 0, 7);
    FieldEditorMemory memory;
    Edit(test, memory, c.entry, 17);
    // Column 10 is index 9 of the row. Six cells are read, one more than the five the text reaches
    // at its longest, to catch anything written behind it.
    EXPECT_EQ(RowText(test.console, kFieldRow).substr(kFieldColumn - 1, 6), c.cells) << c.keys;
    for (int column = kFieldColumn; column < kFieldColumn + 5; ++column) {
      EXPECT_EQ(ColoursAt(test.console, kFieldRow, column), "0/7") << c.keys << " " << column;
    }
    // The editor colours just the cells its text has filled, not all 17 the field may hold, so the
    // sixth keeps the screen's own colours.
    EXPECT_EQ(ColoursAt(test.console, kFieldRow, kFieldColumn + 5), "7/0") << c.keys;
  }
}

}  // namespace
}  // namespace tallyroot
