/*
 * Runs the menu loop that settles which individual the report starts from, by a typed record
 * number or by a search of the database. The number and search choices hand back a MenuStep, which
 * tells the loop whether to set the menu's texts anew before showing it again. The chosen number,
 * the record, the window and the colours travel in the shared ProgramState, whose colour pairs,
 * folder and highest number ChooseDatabase must have set first.
 */
#include <string>

#include "console/end_program.h"
#include "console/menu_texts.h"
#include "console/menu_window.h"
#include "console/screen_conventions.h"
#include "count/refusals.h"
#include "database/readers.h"
#include "screen/backdrop.h"
#include "screen/help_screen.h"
#include "screen/main_flow.h"
#include "search/individual_form.h"
#include "search/search_individual.h"

namespace tallyroot {

namespace {

constexpr std::int16_t kStartingMenuTopRow = 10;
// These are positions in the item list built by EnterMenuTop, not the digits shown, so both must
// change together. The item labelled 0 stands fifth and is left to the default case.
constexpr std::int16_t kKnowRin = 1;
constexpr std::int16_t kDoNotKnowRin = 2;
constexpr std::int16_t kHelpScreen = 3;
constexpr std::int16_t kChangeDirectory = 4;
constexpr int kRinPromptRow = 16;
constexpr int kRangeMessageRow = 17;
constexpr int kHelpPromptRow = 24;
constexpr int kHelpPromptColumn = 33;
// One blank more than "No match found.  Hit <Enter>" is long.
constexpr int kNoMatchEraseWidth = 29;

// Overwrites only the position, title and items; mode, edge and colours stay as the database menu
// left them in the shared window. The title comes first because the left column is worked out from
// it.
void EnterMenuTop(ProgramState& state) {
  state.title = "Identify Starting Individual";
  state.window.top_row = kStartingMenuTopRow;
  state.window.left_column = static_cast<std::int16_t>(MenuLeftColumn(state.title));
  state.items = {MenuItem("1.  Know RIN"), MenuItem("2.  Do not know RIN"),
                 MenuItem("3.  Help screen"), MenuItem("4.  Change directory"),
                 MenuItem("0.  Return to System")};
}

MenuStep KnowRin(Console& console, ProgramState& state) {
  SetColor(console, state.normal);
  Locate(console, kRinPromptRow, 1);
  PrintText(console, kToScreen, "Which RIN", false);
  state.chosen_rin = InputNumber(console);

  // The range is checked before any read, so a refused number never reaches ReadIndividual. The
  // menu's texts are untouched at this point, hence kShowMenu.
  if (const auto refusal = RinRangeRefusal(state.chosen_rin, state.highest_rin)) {
    Locate(console, kRangeMessageRow, 1);
    SetColor(console, state.message);
    PrintText(console, kToScreen, *refusal + kRefusalKeyPrompt, true);
    SetColor(console, state.normal);
    WaitKey(console);
    return MenuStep::kShowMenu;
  }

  // Drawing the form clears the screen, so it has to come before the values are written.
  DrawIndividualForm(console);
  ReadIndividual(state.database_folder, state.chosen_rin, state.individual);
  ShowIndividual(console, state.database_folder, state.normal.foreground, state.normal.background,
                 state.individual);
  Locate(console, kMessageRow, 1);
  SetColor(console, state.message);
  PrintText(console, kToScreen, "RIN =", false);
  PrintNumber(console, kToScreen, state.chosen_rin, false);
  PrintText(console, kToScreen, " Is this the individual? (Y/N)", false);
  if (!WaitYesOrNo(console)) return MenuStep::kTop;
  return AcceptIndividual(console, state);
}

MenuStep DoNotKnowRin(Console& console, ProgramState& state) {
  // Cleared so that a number kept from an earlier choice is not taken for the result of this
  // search.
  state.chosen_rin = 0;
  SearchIndividual(console, state.editor_memory, state.database_folder, state.chosen_rin,
                   state.normal.foreground, state.normal.background, state.message.foreground,
                   state.message.background, state.individual);
  // The sign carries the outcome: 12 goes on to AcceptIndividual, -1 returns to the menu without a
  // message, and 0 falls through to the no-match message.
  if (state.chosen_rin > 0) return AcceptIndividual(console, state);
  if (state.chosen_rin < 0) return MenuStep::kTop;

  Locate(console, kMessageRow, 1);
  SetColor(console, state.message);
  PrintText(console, kToScreen, "No match found.  Hit <Enter>", false);
  WaitKey(console);
  Locate(console, kMessageRow, 1);
  SetColor(console, state.normal);
  PrintText(console, kToScreen, std::string(kNoMatchEraseWidth, ' '), false);
  return MenuStep::kTop;
}

void ShowHelp(Console& console, const ProgramState& state) {
  SetColor(console, state.normal);
  ShowHelpScreen(console);
  Locate(console, kHelpPromptRow, kHelpPromptColumn);
  SetColor(console, state.message);
  PrintText(console, kToScreen, "Hit <Enter>", false);
  WaitKey(console);
}

}  // namespace

void IdentifyStartingIndividual(Console& console, ProgramState& state) {
  MenuStep step = MenuStep::kTop;
  for (;;) {
    if (step == MenuStep::kTop) EnterMenuTop(state);
    // MenuWindow reports the choice in this same field, so it is put back to the first item before
    // each showing.
    state.window.selection = 1;
    // The form and the help page both clear the screen, so the backdrop is drawn again on each
    // round.
    DrawBackdrop(console);
    MenuWindow(console, state.window, state.items, state.title, state.footer);
    switch (state.window.selection) {
      case kKnowRin:
        step = KnowRin(console, state);
        break;
      case kDoNotKnowRin:
        step = DoNotKnowRin(console, state);
        break;
      case kHelpScreen:
        ShowHelp(console, state);
        step = MenuStep::kShowMenu;
        break;
      case kChangeDirectory:
        // RunProgram then calls ChooseDatabase again, which also reads the highest number of the
        // newly chosen folder.
        return;
      default:  // "0.  Return to System", and Esc
        EndProgram(console);
    }
  }
}

}  // namespace tallyroot
