/*
 * Fills the screen with a fixed text: twenty lines of explanation, then the trademark notice that
 * the backdrop shows as well. Nothing is placed by row; each line's own line end leads to the next
 * row, so the order of the two loops puts the notice at the bottom.
 */
#include "screen/help_screen.h"

#include <array>
#include <string_view>

#include "screen/trademark_notice.h"

namespace tallyroot {

namespace {

// Rows 1 to 20 of the page; the trademark notice fills rows 21 to 23.
constexpr std::array<std::string_view, 20> kHelpPage = {
    "                                 Help Screen",
    "",
    "Tallyroot for Stemhold (STH) is a program",
    "that will count how many generations of ancestors, represented in",
    "a STH database, an individual has.  Additionally, the number of",
    "ancestors in each generation will be displayed along with the",
    "percent of total ancestors for each generation they represent.",
    "",
    "Tallyroot works only with STH databases containing",
    "INDIV2.DAT, MARR2.DAT, NAME2.DAT.  Other files of STH are not used",
    "by Tallyroot nor are GEDCOM files.",
    "",
    "To use Tallyroot, you must know:",
    "       (1)  Where the STH database is located (C:\\STH\\DATA, B:, etc.)",
    "       (2)  The individual's Record Identification Number (RIN) or",
    "            information about the individual to search on just as",
    "            STH does to locate individuals.",
    "",
    "Tallyroot only reads and does not write to STH files. ",
    "",
};

}  // namespace

void ShowHelpScreen(Console& console) {
  ClearScreen(console);
  // Together the two loops print 20 + 3 = 23 lines. A 21st page line would push the last notice
  // line onto row 24, where the menu writes its key prompt.
  for (std::string_view line : kHelpPage) PrintText(console, kToScreen, line, true);
  for (std::string_view line : kTrademarkNotice) PrintText(console, kToScreen, line, true);
}

}  // namespace tallyroot
