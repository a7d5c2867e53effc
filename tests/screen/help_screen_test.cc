/*
 * Checks the help page on its own and then as the starting menu shows it. Called directly, the
 * page fills 23 rows and leaves the cursor at the start of row 24, which is where the menu's run
 * puts its prompt. The menu runs stop once at the prompt and once after a key, when the starting
 * menu must be back.
 */
#include "screen/help_screen.h"

#include <gtest/gtest.h>

#include "platform/files/dos_path.h"
#include "tests/screen/screen_picture.h"
#include "tests/support/temp_folder.h"

namespace tallyroot::testing {
namespace {

constexpr const char* kHelpPage = R"(                                 Help Screen

Tallyroot for Stemhold (STH) is a program
that will count how many generations of ancestors, represented in
a STH database, an individual has.  Additionally, the number of
ancestors in each generation will be displayed along with the
percent of total ancestors for each generation they represent.

Tallyroot works only with STH databases containing
INDIV2.DAT, MARR2.DAT, NAME2.DAT.  Other files of STH are not used
by Tallyroot nor are GEDCOM files.

To use Tallyroot, you must know:
       (1)  Where the STH database is located (C:\STH\DATA, B:, etc.)
       (2)  The individual's Record Identification Number (RIN) or
            information about the individual to search on just as
            STH does to locate individuals.

Tallyroot only reads and does not write to STH files.

Stemhold and STH are registered trademarks of their owner.
Tallyroot is an independent program that
is not made, sold or endorsed by the owner of STH.
)";

TEST(HelpScreen, PrintsThePageInTheCurrentColours) {
  TestConsole test;
  Console& console = test.console;
  // These are not the 7 on 0 the backdrop leaves, so a page that set its own colours would show.
  SetColor(console, 7, 1);
  ShowHelpScreen(console);
  EXPECT_EQ(TrimmedScreen(console), std::string(kHelpPage) + "\n\n");
  EXPECT_EQ(CursorRow(console), 24);
  EXPECT_EQ(CursorColumn(console), 1);
  EXPECT_EQ(console.foreground, 7);
  EXPECT_EQ(console.background, 1);
}

TEST(HelpScreen, MenuShowsItWithItsPromptAndComesBackAfterAnyKey) {
  TempFolder folder;
  folder.Build("individual 1\n  sex M\n");
  MapDrive('A', folder.path().string());

  // 1 opens the database on drive A, and 3 picks the help screen from the starting menu.
  TestConsole help("13");
  EXPECT_EQ(RunUntilKeysRunOut(help), Ending::kKeysExhausted);
  EXPECT_EQ(TrimmedScreen(help.console),
            std::string(kHelpPage) + std::string(32, ' ') + "Hit <Enter>\n\n");
  for (int row = 1; row <= 25; ++row) {
    if (row == 24) continue;
    EXPECT_EQ(ColoursOf(help.console, row, 1, 80), "7/1") << "row " << row;
  }
  EXPECT_EQ(ColoursOf(help.console, 24, 1, 32), "7/1");
  // The prompt follows 32 spaces and has 11 characters, hence columns 33 to 43. The rest of the
  // row keeps the page's colours.
  EXPECT_EQ(ColoursOf(help.console, 24, 33, 43), "14/4");
  EXPECT_EQ(ColoursOf(help.console, 24, 44, 80), "7/1");

  // The prompt names <Enter>, but another key must do as well, so {F2} is sent.
  TestConsole back("13{F2}");
  EXPECT_EQ(RunUntilKeysRunOut(back), Ending::kKeysExhausted);
  // The offset counts from 0, so this reads columns 29 to 56 of the starting menu's title row.
  EXPECT_EQ(RowText(back.console, 10).substr(28, 28), "Identify Starting Individual");
}

}  // namespace
}  // namespace tallyroot::testing
