#include "platform/terminal/screen_painter.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyroot {
namespace {

constexpr std::uint8_t kWhiteOnBlue = 0x17;
constexpr std::uint8_t kYellowOnRed = 0x4E;
constexpr std::uint8_t kGreyOnBlack = 0x08;
constexpr std::uint8_t kBlinkingWhite = 0x87;

// Capabilities that spell themselves out, so the bytes read as a trace.
PaintCapabilities NamedCapabilities() {
  PaintCapabilities capabilities;
  capabilities.clear_screen = "<clear>";
  capabilities.reset = "<0>";
  capabilities.bold = "<bold>";
  capabilities.blink = "<blink>";
  capabilities.reverse = "<rev>";
  for (int colour = 0; colour < 16; ++colour) {
    capabilities.foreground[colour] = "<f" + std::to_string(colour) + ">";
  }
  for (int colour = 0; colour < 8; ++colour) {
    capabilities.background[colour] = "<b" + std::to_string(colour) + ">";
  }
  capabilities.move = [](int row, int column) {
    return "<" + std::to_string(row) + "," + std::to_string(column) + ">";
  };
  return capabilities;
}

ScreenCells Filled(std::uint8_t attribute) {
  ScreenCells cells;
  cells.fill(Cell{' ', attribute});
  return cells;
}

void Put(ScreenCells& cells, int row, int column, std::string_view text, std::uint8_t attribute) {
  for (const char code : text) {
    cells[(row - 1) * kScreenColumns + (column - 1)] = {static_cast<std::uint8_t>(code), attribute};
    ++column;
  }
}

// Paints `before` (the terminal then shows it), then `after`, and gives the
// bytes of the second paint.
std::string SecondPaint(const ScreenCells& before, const ScreenCells& after,
                        ColourMode mode = ColourMode::kSixteen) {
  ScreenPainter painter(NamedCapabilities(), mode);
  ShownScreen shown;
  std::string bytes;
  painter.Paint(before, 1, 1, shown, bytes);
  bytes.clear();
  painter.Paint(after, 1, 1, shown, bytes);
  return bytes;
}

TEST(ScreenPainter, AnUnknownScreenIsClearedAndEveryCellWrittenInItsColours) {
  ScreenCells cells = Filled(kWhiteOnBlue);
  Put(cells, 1, 1, "AB", kYellowOnRed);
  ScreenPainter painter(NamedCapabilities(), ColourMode::kSixteen);
  ShownScreen shown;
  std::string bytes;
  painter.Paint(cells, 3, 5, shown, bytes);

  // Blanks are written like any other cell: no erase leaves a colour to the
  // terminal. After the last column the cursor's place is taken afresh.
  std::string expected = "<0><clear><f11><b1>AB<f7><b4>" + std::string(78, ' ');
  for (int row = 1; row < kScreenRows; ++row) {
    expected += "<" + std::to_string(row) + ",0>" + std::string(kScreenColumns, ' ');
  }
  expected += "<0><2,4>";
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(shown.valid);
  EXPECT_EQ(shown.cells, cells);
}

TEST(ScreenPainter, WritesOnlyTheCellsThatChanged) {
  const ScreenCells before = Filled(kWhiteOnBlue);
  const struct {
    const char* what;
    ScreenCells after;
    std::string bytes;
  } cases[] = {
      {"nothing changed: the cursor alone", before, "<0,0>"},
      {"one cell",
       [&] {
         ScreenCells cells = before;
         Put(cells, 10, 20, "x", kWhiteOnBlue);
         return cells;
       }(),
       "<9,19><f7><b4>x<0><0,0>"},
      // Two unchanged blanks in the pen in use cost less than a move.
      {"two cells close together",
       [&] {
         ScreenCells cells = before;
         Put(cells, 2, 1, "a", kWhiteOnBlue);
         Put(cells, 2, 4, "b", kWhiteOnBlue);
         return cells;
       }(),
       "<1,0><f7><b4>a  b<0><0,0>"},
      {"two cells far apart",
       [&] {
         ScreenCells cells = before;
         Put(cells, 2, 1, "a", kWhiteOnBlue);
         Put(cells, 2, 40, "b", kWhiteOnBlue);
         return cells;
       }(),
       "<1,0><f7><b4>a<1,39>b<0><0,0>"},
      {"a colour alone",
       [&] {
         ScreenCells cells = before;
         Put(cells, 25, 80, " ", kYellowOnRed);
         return cells;
       }(),
       "<24,79><f11><b1> <0><0,0>"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(SecondPaint(before, test.after), test.bytes) << test.what;
  }
}

TEST(ScreenPainter, ShowsEachColourModeAndSwitchesAttributesOffByAReset) {
  const ScreenCells before = Filled(0x07);
  ScreenCells after = before;
  Put(after, 1, 1, "a", kGreyOnBlack);
  Put(after, 1, 2, "b", kBlinkingWhite);
  Put(after, 1, 3, "c", kWhiteOnBlue);
  const struct {
    ColourMode mode;
    std::string bytes;
  } cases[] = {
      {ColourMode::kSixteen, "<0,0><f8><b0>a<blink><f7>b<0><f7><b4>c<0><0,0>"},
      {ColourMode::kBoldForBright, "<0,0><bold><f0><b0>a<0><blink><f7><b0>b<0><f7><b4>c<0><0,0>"},
      {ColourMode::kNone, "<0,0><bold>a<0><blink>b<0><rev>c<0><0,0>"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(SecondPaint(before, after, test.mode), test.bytes)
        << "mode " << static_cast<int>(test.mode);
  }
}

TEST(ScreenPainter, WritesTheCornerOfAnExactlySizedTerminalWithoutScrollingIt) {
  const ScreenCells before = Filled(0x07);
  ScreenCells after = before;
  Put(after, 25, 80, "Z", 0x07);
  PaintCapabilities capabilities = NamedCapabilities();
  capabilities.corner_scrolls = true;
  for (const bool can_stop_margins : {true, false}) {
    capabilities.margins_off = can_stop_margins ? "<am off>" : "";
    capabilities.margins_on = can_stop_margins ? "<am on>" : "";
    ScreenPainter painter(capabilities, ColourMode::kSixteen);
    ShownScreen shown;
    std::string bytes;
    painter.Paint(before, 1, 1, shown, bytes);
    bytes.clear();
    painter.Paint(after, 1, 1, shown, bytes);
    EXPECT_EQ(bytes, can_stop_margins ? "<24,79><f7><b0><am off>Z<am on><0><0,0>"
                                      : "<24,79><f7><b0><0><0,0>");
  }
  // A larger terminal has no such corner at row 25, column 80.
  ScreenPainter painter(capabilities, ColourMode::kSixteen);
  ShownScreen shown;
  shown.terminal_columns = 100;
  std::string bytes;
  painter.Paint(before, 1, 1, shown, bytes);
  bytes.clear();
  painter.Paint(after, 1, 1, shown, bytes);
  EXPECT_EQ(bytes, "<24,79><f7><b0>Z<0><0,0>");
}

// Runs of one character, blanks and box rows alike, are written out cell by
// cell: a terminal that lacks a repeat sequence must still show them whole.
TEST(ScreenPainter, WritesARunOfOneCharacterCellByCell) {
  ScreenCells before = Filled(kWhiteOnBlue);
  ScreenCells after = before;
  // Row 1: a run of 20 changed blanks, of which one was the same before; row
  // 2: shade blocks; row 3: a changed row to its end.
  Put(after, 1, 1, std::string(20, ' '), kYellowOnRed);
  Put(before, 1, 10, " ", kYellowOnRed);
  Put(after, 1, 10, " ", kYellowOnRed);
  Put(after, 2, 1, std::string(10, '\xB2'), kWhiteOnBlue);
  Put(after, 3, 1, std::string(kScreenColumns, '-'), kWhiteOnBlue);
  // The unchanged blank is written again rather than jumped over.
  std::string shade;
  for (int i = 0; i < 10; ++i) shade += "\u2593";
  EXPECT_EQ(SecondPaint(before, after), "<0,0><f11><b1>" + std::string(20, ' ') + "<1,0><f7><b4>" +
                                            shade + "<2,0>" + std::string(kScreenColumns, '-') +
                                            "<0><0,0>");
}

}  // namespace
}  // namespace tallyroot
