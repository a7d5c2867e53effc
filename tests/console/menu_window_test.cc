/*
 * Checks the framed window MenuWindow draws and the result it writes into the selection of the
 * caller's WindowSpec. A case scripts its keys, fills in a WindowSpec, makes one call and then
 * reads the console's cells, colours and cursor. Small helpers turn screen cells into readable
 * frame lines, find the highlight bar by its colours and turn the exception that ends the program
 * into a string. The later tests cover the window's other modes, its width, and the messages for
 * unusable windows, including which message wins when several rules are broken.
 */
#include "console/menu_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/run_time_error.h"
#include "tests/support/main_flow_window.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::ColoursAt;
using testing::kMainFlowFooter;
using testing::MainFlowWindow;
using testing::TestConsole;

// The database-location menu as the program shows it (at row 11, column 20).
std::string Item(const std::string& text) { return text + std::string(35 - text.size(), ' '); }

// Item() fills each text up to 35 characters, so it takes no longer ones.
const std::vector<std::string> database_items = {Item("1.  A:"), Item("2.  B:"),
                                                 Item("3.  C:\\STH\\DATA"), Item("4.  Other"),
                                                 Item("0.  Return to System")};
// With its blanks the title is 36 characters, one more than the items, so it sets the width: 36
// and two cells for edge and margin on each side make 40, columns 20 to 59.
const std::string database_title = " Where is the STH database located? ";

// The code page 437 characters the window draws, as their glyphs, so that a
// golden row reads as the user sees it.
std::string Glyphs(const std::string& cells) {
  // A glyph takes several bytes, so the result can no longer be cut by column; that has to happen
  // before the call, as in WindowRow.
  static const std::map<unsigned char, std::string> glyphs = {
      {0x11, "◄"}, {0x18, "↑"}, {0x19, "↓"}, {0xB3, "│"}, {0xBA, "║"},
      {0xBB, "╗"}, {0xBC, "╝"}, {0xBF, "┐"}, {0xC0, "└"}, {0xC4, "─"},
      {0xC8, "╚"}, {0xC9, "╔"}, {0xCD, "═"}, {0xD9, "┘"}, {0xDA, "┌"}};
  std::string text;
  for (const char cell : cells) {
    const auto found = glyphs.find(static_cast<unsigned char>(cell));
    text += found == glyphs.end() ? std::string(1, cell) : found->second;
  }
  return text;
}

// Both columns count from 1 and are included: 20 to 59 starts at index 19 and takes 40 cells.
std::string WindowRow(const Console& console, int row, int left, int right) {
  return Glyphs(RowText(console, row).substr(left - 1, right - left + 1));
}

// The farewell of the ProgramEnd the call throws, or "" when it returns.
std::string Farewell(const std::function<void()>& call) {
  // Only ProgramEnd is caught. Any other exception passes through and fails the test that made the
  // call.
  try {
    call();
  } catch (const ProgramEnd& end) {
    return end.farewell;
  }
  return "";
}

// The one item (1..count) whose text is in the highlight colours.
int HighlightedItem(const Console& console, const WindowSpec& window, int count) {
  // Stays 0 when no item is highlighted.
  int highlighted = 0;
  for (int item = 1; item <= count; ++item) {
    // The top edge fills the window's first row, so item n is on row top_row + n. Its text begins
    // two columns in, after the edge and a blank margin.
    const std::string colours = ColoursAt(console, window.top_row + item, window.left_column + 2);
    if (colours ==
        std::to_string(window.highlight_fore) + "/" + std::to_string(window.highlight_back)) {
      // A second highlighted item gives -1, which matches no expected item, so a bar left behind
      // by a move is noticed.
      if (highlighted != 0) return -1;
      highlighted = item;
    }
  }
  return highlighted;
}

TEST(MenuWindow, DrawsTheDatabaseMenu) {
  TestConsole test("{Enter}");
  // The cursor starts visible at a place outside the window. The call must bring it back there but
  // leave it hidden.
  Locate(test.console, 3, 7, 1);
  WindowSpec window = MainFlowWindow(11, 20, 1);
  MenuWindow(test.console, window, database_items, database_title, kMainFlowFooter);

  // clang-format off
  const std::vector<std::string> golden = {
      R"(╔═ Where is the STH database located? ═╗)",
      R"(║ 1.  A:                               ║)",
      R"(║ 2.  B:                               ║)",
      R"(║ 3.  C:\STH\DATA                      ║)",
      R"(║ 4.  Other                            ║)",
      R"(║ 0.  Return to System                 ║)",
      R"(╚══ <Character> ↑ ↓ ◄─┘ or use mouse ══╝)",
  };
  // clang-format on
  for (int row = 11; row <= 17; ++row) {
    EXPECT_EQ(WindowRow(test.console, row, 20, 59), golden[row - 11]) << "row " << row;
  }
  // The rows above and below and the cells on both sides must stay blank, so nothing is drawn
  // outside the frame.
  EXPECT_EQ(RowText(test.console, 10), std::string(80, ' '));
  EXPECT_EQ(RowText(test.console, 18), std::string(80, ' '));
  EXPECT_EQ(RowText(test.console, 12).substr(0, 19), std::string(19, ' '));
  EXPECT_EQ(RowText(test.console, 12).substr(59), std::string(21, ' '));

  // Colours read as foreground/background. The bar covers the text columns 22 to 57 and leaves the
  // margins at 21 and 58 in the item colours.
  const std::vector<std::tuple<int, int, std::string>> colours = {
      {11, 20, "14/7"}, {11, 21, "14/7"}, {11, 22, "14/7"}, {11, 59, "14/7"},  // top edge, title
      {12, 20, "14/7"}, {12, 21, "0/7"},  {12, 22, "15/0"}, {12, 57, "15/0"},  // highlight bar
      {12, 58, "0/7"},  {12, 59, "14/7"}, {13, 22, "0/7"},  {16, 57, "0/7"},   // items
      {17, 20, "14/7"}, {17, 23, "14/7"}, {17, 59, "14/7"}, {11, 19, "7/0"},   // bottom, outside
  };
  for (const auto& [row, column, expected] : colours) {
    EXPECT_EQ(ColoursAt(test.console, row, column), expected) << row << "," << column;
  }

  EXPECT_EQ(window.selection, 1);
  EXPECT_EQ(CursorRow(test.console), 3);
  EXPECT_EQ(CursorColumn(test.console), 7);
  EXPECT_FALSE(test.console.cursor_visible);
  // The call does not restore the colours; they stay those of the highlight bar.
  EXPECT_EQ(test.console.foreground, 15);
  EXPECT_EQ(test.console.background, 0);
}

TEST(MenuWindow, DrawsEachEdgeTypeWithEachPartInItsColours) {
  struct Case {
    std::int16_t edge_type;
    std::string top, item, bottom;
  };
  // The four-character title makes the window 8 columns wide, 5 to 12. The three-character footer
  // leaves 5 cells, of which 2 go before it, so it starts at column 7.
  const std::vector<Case> cases = {
      {0, "  Menu  ", "  Go    ", "  Key   "},
      {1, "┌─Menu─┐", "│ Go   │", "└─Key──┘"},
      {2, "╔═Menu═╗", "║ Go   ║", "╚═Key══╝"},
  };
  for (const Case& c : cases) {
    TestConsole test;
    WindowSpec window;
    window.edge_type = c.edge_type;
    window.top_row = 2, window.left_column = 5;
    // Every part gets a colour pair of its own, so that a mix-up of any two shows in the checks
    // below.
    window.border_fore = 1, window.border_back = 2;
    window.item_fore = 3, window.item_back = 4;
    window.title_fore = 9, window.title_back = 5;
    window.footer_fore = 10, window.footer_back = 6;
    // An odd-length footer: its start column is rounded down.
    MenuWindow(test.console, window, {"Go"}, "Menu", "Key");
    EXPECT_EQ(WindowRow(test.console, 2, 5, 12), c.top) << c.edge_type;
    EXPECT_EQ(WindowRow(test.console, 3, 5, 12), c.item) << c.edge_type;
    EXPECT_EQ(WindowRow(test.console, 4, 5, 12), c.bottom) << c.edge_type;
    EXPECT_EQ(ColoursAt(test.console, 2, 5), "1/2");
    EXPECT_EQ(ColoursAt(test.console, 2, 7), "9/5");
    EXPECT_EQ(ColoursAt(test.console, 3, 6), "3/4");
    // The margin at column 6 and the text at column 7 share the item colours; the edge has its
    // own.
    EXPECT_EQ(ColoursAt(test.console, 3, 7), "3/4");
    EXPECT_EQ(ColoursAt(test.console, 3, 12), "1/2");
    EXPECT_EQ(ColoursAt(test.console, 4, 9), "10/6");
    EXPECT_EQ(ColoursAt(test.console, 4, 10), "1/2");
    // No bar is drawn here, so the colours left behind are the footer's.
    EXPECT_EQ(test.console.foreground, 10);
    EXPECT_EQ(test.console.background, 6);
  }
}

TEST(MenuWindow, AnItemsFirstCharacterInEitherCaseChoosesIt) {
  struct Case {
    std::vector<std::string> items;
    std::string keys;
    int selection;
  };
  // Each item takes its first character that no earlier item has, in either case and after any
  // leading blanks. The first takes s, Stone falls back to t and S-T to the hyphen. In the last, s
  // and t are both gone, but the blank between them is free.
  const std::vector<std::string> same_letter = {"  smith", "Stone", "S-T", "s t"};
  // The selection is the item's place in the list, not the digit typed: 0 chooses the fifth item.
  // Keys that belong to no item, such as x and 5 here, are passed over until Enter takes the
  // current one.
  const std::vector<Case> cases = {
      {database_items, "1", 1},
      {database_items, "3", 3},
      {database_items, "4", 4},
      {database_items, "0", 5},
      {database_items, "x5{Enter}", 1},
      {same_letter, "s", 1},
      {same_letter, "S", 1},
      {same_letter, "t", 2},
      {same_letter, "T", 2},
      {same_letter, "-", 3},
      {same_letter, " ", 4},
  };
  for (const Case& c : cases) {
    TestConsole test(c.keys);
    WindowSpec window = MainFlowWindow(2, 20, 1);
    MenuWindow(test.console, window, c.items, "", "");
    EXPECT_EQ(window.selection, c.selection) << c.keys;
    // A choice by character moves the bar too, so the screen agrees with the selection returned.
    EXPECT_EQ(HighlightedItem(test.console, window, static_cast<int>(c.items.size())), c.selection)
        << c.keys;
  }
}

TEST(MenuWindow, ArrowsMoveTheHighlightEnterChoosesEscCancels) {
  struct Case {
    std::int16_t start;
    std::string keys;
    int selection;
    // Differs from the selection only after Esc, which returns -1 but leaves the bar where the
    // arrows had brought it.
    int highlighted;
  };
  // The bar stops at both ends and does not wrap round. A start outside 1 to 5 begins at the first
  // item.
  const std::vector<Case> cases = {
      {1, "{Enter}", 1, 1},
      {1, "{Up}{Enter}", 1, 1},
      {5, "{Down}{Enter}", 5, 5},
      {1, "{Down}{Down}{Enter}", 3, 3},
      {4, "{Up}{Up}{Down}{Enter}", 3, 3},
      {3, "{Esc}", -1, 3},
      {2, "{Down}{Esc}", -1, 3},
      {0, "{Enter}", 1, 1},
      {6, "{Enter}", 1, 1},
      {-1, "{Enter}", 1, 1},
      {1, "{Left}{Right}{Home}{End}{F1}{F3}{Del}{Tab}{Enter}", 1, 1},
  };
  for (const Case& c : cases) {
    TestConsole test(c.keys);
    WindowSpec window = MainFlowWindow(11, 20, c.start);
    MenuWindow(test.console, window, database_items, database_title, kMainFlowFooter);
    EXPECT_EQ(window.selection, c.selection) << c.start << " " << c.keys;
    EXPECT_EQ(HighlightedItem(test.console, window, 5), c.highlighted) << c.start << " " << c.keys;
    EXPECT_EQ(test.console.foreground, 15);
    EXPECT_FALSE(test.terminal.KeysLeft()) << c.keys;
  }
}

TEST(MenuWindow, OtherModesDrawOnlyOrGiveTheKeyPressed) {
  struct Case {
    std::int16_t mode;
    std::string keys;
    int selection;
  };
  // Mode 1 waits for one key and returns its code, 59 * 256 = 15104 for F1. The other modes here
  // return 0 without taking a key.
  const std::vector<Case> cases = {
      {0, "", 0}, {1, "{F1}", 15104}, {1, "a", 97}, {1, "{Enter}", 13}, {3, "", 0}, {-1, "", 0},
  };
  for (const Case& c : cases) {
    TestConsole test(c.keys);
    Locate(test.console, 20, 30);
    WindowSpec window;
    window.mode = c.mode;
    window.edge_type = 1;
    // Set to a value no case expects, so a mode that left the selection untouched would fail.
    window.selection = 3;
    // A blank item needs no hot character outside the menu mode.
    MenuWindow(test.console, window, {"Line one", "   "}, "", "");
    EXPECT_EQ(window.selection, c.selection) << c.mode << " " << c.keys;
    // The second item is on row 3, below the top edge and the first item. Its blanks are widened
    // to the 8 characters of the longest item and two margins, 10 in all.
    EXPECT_EQ(WindowRow(test.console, 3, 1, 13), "│" + std::string(10, ' ') + "│ ");
    EXPECT_EQ(CursorRow(test.console), 20);
    EXPECT_EQ(CursorColumn(test.console), 30);
    EXPECT_FALSE(test.console.cursor_visible);
  }
}

TEST(MenuWindow, TitleWiderThanItemsWidensTheWindow) {
  TestConsole test("{Enter}");
  WindowSpec window = MainFlowWindow(1, 1, 1);
  MenuWindow(test.console, window, {"A", "B"}, "Longer title", "");
  EXPECT_EQ(WindowRow(test.console, 1, 1, 17), "╔═Longer title═╗ ");
  EXPECT_EQ(WindowRow(test.console, 2, 1, 17), "║ A            ║ ");
  EXPECT_EQ(WindowRow(test.console, 4, 1, 17), "╚══════════════╝ ");
  // The 12-character title sets the width, so the one-letter items and the bar must be filled out
  // to columns 3 to 14. Column 15 is the margin, which the bar leaves alone.
  for (int column = 3; column <= 14; ++column) {
    EXPECT_EQ(ColoursAt(test.console, 2, column), "15/0") << column;
    EXPECT_EQ(ColoursAt(test.console, 3, column), "0/7") << column;
  }
  EXPECT_EQ(ColoursAt(test.console, 2, 15), "0/7");
}

// The checks run in a fixed order: number of items, place on the screen, edge type, characters to
// choose by. The last three cases break several rules at once, and the message of the earliest
// check must win.
TEST(MenuWindow, MisuseEndsTheProgramWithItsMessage) {
  struct Case {
    std::string name;
    // Applied to a usable window and list just before the call, so each case names only what it
    // changes.
    std::function<void(WindowSpec&, std::vector<std::string>&)> change;
    std::string farewell;
  };
  const std::string no_items = "Error: Windows - text array dimensioned incorrectly";
  const std::string off_screen = "Error: Windows - part of window is off screen";
  const std::string bad_edge = "Error: Windows - Edge line type incorrect";
  const std::string no_hot = "Error: Windows - No unique character";
  // Three 18-character items: the window is 5 rows high and 22 columns wide.
  const std::vector<Case> cases = {
      {"bottom row 25", [](WindowSpec& s, auto&) { s.top_row = 21; }, ""},
      {"bottom row 26", [](WindowSpec& s, auto&) { s.top_row = 22; }, off_screen},
      {"right column 80", [](WindowSpec& s, auto&) { s.left_column = 59; }, ""},
      {"right column 81", [](WindowSpec& s, auto&) { s.left_column = 60; }, off_screen},
      {"top row 0", [](WindowSpec& s, auto&) { s.top_row = 0; }, off_screen},
      {"left column 0", [](WindowSpec& s, auto&) { s.left_column = 0; }, off_screen},
      {"no items", [](WindowSpec&, auto& items) { items.clear(); }, no_items},
      {"edge type 3", [](WindowSpec& s, auto&) { s.edge_type = 3; }, bad_edge},
      {"edge type -1", [](WindowSpec& s, auto&) { s.edge_type = -1; }, bad_edge},
      {"blank item", [](WindowSpec&, auto& items) { items[1] = "   "; }, no_hot},
      {"empty item", [](WindowSpec&, auto& items) { items[2] = ""; }, no_hot},
      {"no free character",
       [](WindowSpec&, auto& items) {
         // The first item takes a. The second finds a taken, since case does not count, and takes
         // b, which leaves the third with nothing.
         items = {"ab", "BA", "a"};
       },
       no_hot},
      {"no items before off screen",
       [](WindowSpec& s, auto& items) {
         items.clear();
         s.top_row = 0;
         s.edge_type = 9;
       },
       no_items},
      {"off screen before edge type",
       [](WindowSpec& s, auto&) {
         s.left_column = 60;
         s.edge_type = 9;
       },
       off_screen},
      {"edge type before hot characters",
       [](WindowSpec& s, auto& items) {
         items[0] = "";
         s.edge_type = 9;
       },
       bad_edge},
  };
  for (const Case& c : cases) {
    TestConsole test("{Enter}");
    WindowSpec window = MainFlowWindow(1, 1, 1);
    std::vector<std::string> items = {"Alpha", "Beta", "Gamma 18 characters"};
    // The literal is one character longer than wanted. Cut to 18, it makes the window 18 + 4 = 22
    // columns wide, so a left column of 59 just ends at column 80.
    items[2].resize(18);
    c.change(window, items);
    EXPECT_EQ(Farewell([&] { MenuWindow(test.console, window, items, "", ""); }), c.farewell)
        << c.name;
    if (c.farewell.empty()) {
      // The lower right corner, 4 rows down and 21 columns across, shows that a window touching
      // the screen's edge is drawn whole.
      EXPECT_EQ(CellAt(test.console, window.top_row + 4, window.left_column + 21).code, 0xBC)
          << c.name;
    } else {
      // The message has to be on the screen as well as in the exception.
      EXPECT_NE(testing::ScreenText(test.console).find(c.farewell), std::string::npos) << c.name;
      // Only the hot-character check comes after the frame is drawn.
      EXPECT_EQ(CellAt(test.console, 1, 1).code == 0xC9, c.farewell == no_hot) << c.name;
    }
  }
}

TEST(MenuWindow, FatalMessageStandsAtTheCursorWithNothingDrawn) {
  TestConsole test;
  Locate(test.console, 5, 3);
  SetColor(test.console, 12, 3);
  WindowSpec window;
  window.edge_type = 4;
  EXPECT_EQ(Farewell([&] { MenuWindow(test.console, window, {"Item"}, "Title", ""); }),
            "Error: Windows - Edge line type incorrect");
  const std::string message = "Error: Windows - Edge line type incorrect";
  // The text starts at the cursor in column 3, after two blank cells, and 78 cells remain up to
  // column 80.
  EXPECT_EQ(RowText(test.console, 5), "  " + message + std::string(78 - message.size(), ' '));
  EXPECT_EQ(ColoursAt(test.console, 5, 3), "12/3");
  // The message ends its line, so the cursor goes to the start of the next row.
  EXPECT_EQ(CursorRow(test.console), 6);
  EXPECT_EQ(CursorColumn(test.console), 1);
  for (int row = 1; row <= 25; ++row) {
    if (row == 5) continue;
    EXPECT_EQ(RowText(test.console, row), std::string(80, ' ')) << row;
  }
}

}  // namespace
}  // namespace tallyroot
