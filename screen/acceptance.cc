/*
 * Reads the chosen individual's record, then either shows why it is refused and goes back to the
 * menu, or produces the report and goes to the top step.
 */
#include <string>
#include <string_view>

#include "console/screen_conventions.h"
#include "count/refusals.h"
#include "count/report.h"
#include "database/readers.h"
#include "screen/backdrop.h"
#include "screen/main_flow.h"

namespace tallyroot {

namespace {

// Wider than either refusal, so no earlier text shows beside it.
constexpr int kRefusalEraseWidth = 60;

void Refuse(Console& console, const ProgramState& state, const std::string& refusal) {
  SetColor(console, state.normal);
  Locate(console, kMessageRow, 1);
  // Blanked in the normal colour, so the erased stretch does not take on the message colour.
  PrintText(console, kToScreen, std::string(kRefusalEraseWidth, ' '), false);
  // Printing the blanks moved the cursor, so it is set back to the row's start.
  Locate(console, kMessageRow, 1);
  SetColor(console, state.message);
  PrintText(console, kToScreen, refusal, false);
  SetColor(console, state.normal);
  WaitKey(console);
}

}  // namespace

MenuStep AcceptIndividual(Console& console, ProgramState& state) {
  ReadIndividual(state.database_folder, state.chosen_rin, state.individual);
  // Judges the record just read into the state, so the read has to come first.
  if (const auto refusal = IndividualRefusal(state.individual)) {
    Refuse(console, state, *refusal + kRefusalKeyPrompt);
    return MenuStep::kShowMenu;
  }
  ProduceReport(
      console, ReportMenu{state.window, state.footer, [&console] { DrawBackdrop(console); }},
      state.database_folder, state.chosen_rin, state.highest_rin, state.individual, state.marriage);
  return MenuStep::kTop;
}

}  // namespace tallyroot
