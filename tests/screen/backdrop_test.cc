/*
 * Draws the backdrop over a screen that holds other text in other colours, then checks the
 * characters, the colours by column range, and the colour and cursor position left behind. The
 * expected picture has 23 shaded rows with captions in six of them, and rows 24 and 25 empty.
 */
#include "screen/backdrop.h"

#include <gtest/gtest.h>

#include "tests/screen/screen_picture.h"

namespace tallyroot::testing {
namespace {

// '%' stands for the shade character 178.
constexpr const char* kBackdrop =
    R"(%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%% * Tallyroot * %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%% *     for     * %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%% Stemhold (tm) %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%Stemhold and STH are registered trademarks of their owner.%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%Tallyroot is an independent program that%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%is not made, sold or endorsed by the owner of STH.%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%


)";

TEST(Backdrop, CoversWhateverWasOnTheScreen) {
  TestConsole test;
  Console& console = test.console;
  // The starting colours differ from those the backdrop uses, so a cell it failed to repaint would
  // still read 14/4.
  SetColor(console, 14, 4);
  ClearScreen(console);
  // Row 25 lies below the shade, so drawing the shaded rows alone would leave this text standing.
  // It has to be cleared.
  Locate(console, 25, 1);
  PrintText(console, kToScreen, "leftover", false);

  DrawBackdrop(console);

  EXPECT_EQ(Picture(console), kBackdrop);
  // The colours read as foreground/background. The six rows skipped here carry captions and are
  // checked by column below.
  for (int row = 1; row <= 25; ++row) {
    if (row == 6 || row == 7 || row == 8 || row == 20 || row == 21 || row == 22) continue;
    EXPECT_EQ(ColoursOf(console, row, 1, 80), "7/0") << "row " << row;
  }
  EXPECT_EQ(ColoursOf(console, 6, 1, 27), "7/0");
  // The ranges follow from the picture: row 6 has 27 shade characters and then 15 caption
  // characters, spaces included, which gives columns 28 to 42.
  EXPECT_EQ(ColoursOf(console, 6, 28, 42), "14/0");
  EXPECT_EQ(ColoursOf(console, 7, 31, 47), "14/0");
  EXPECT_EQ(ColoursOf(console, 8, 25, 39), "14/0");
  EXPECT_EQ(ColoursOf(console, 20, 12, 69), "14/0");
  EXPECT_EQ(ColoursOf(console, 21, 21, 60), "14/0");
  EXPECT_EQ(ColoursOf(console, 22, 16, 65), "14/0");
  EXPECT_EQ(ColoursOf(console, 22, 66, 80), "7/0");
  // The caption colour must not stay set: text printed next without a colour of its own comes out
  // 7 on 0.
  EXPECT_EQ(console.foreground, 7);
  EXPECT_EQ(console.background, 0);
  // The caption on row 22 ends in column 65 and the cursor stands right after it, so a caller must
  // place the cursor before printing elsewhere.
  EXPECT_EQ(CursorRow(console), 22);
  EXPECT_EQ(CursorColumn(console), 66);
}

}  // namespace
}  // namespace tallyroot::testing
