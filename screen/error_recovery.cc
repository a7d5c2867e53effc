#include "screen/error_recovery.h"

#include "console/end_program.h"
#include "console/screen_conventions.h"
#include "platform/error_numbers.h"
#include "screen/backdrop.h"

namespace tallyroot {

namespace {

// One place for all three messages: row 24, below the menus. The line end
// after a message scrolls the text area, so it is read on row 23.
constexpr int kRecoveryRow = 24;
constexpr int kRecoveryColumn = 1;

void GoToMessagePosition(Console& console) {
  SetColor(console, kMessageColours);
  Locate(console, kRecoveryRow, kRecoveryColumn);
}

}  // namespace

void ErrorRecovery(Console& console, const RunTimeError& error) {
  const int number = error.number;
  if (number == kPrinterNotAnswering || number == kOutOfPaper) {
    GoToMessagePosition(console);
    PrintText(console, kToScreen,
              number == kPrinterNotAnswering
                  ? "The printer is not on.  Turn it on and hit any key to continue."
                  : "The printer is out of paper.  Fill it with paper and hit any key to continue.",
              true);
    WaitKey(console);
    DrawBackdrop(console);
    return;
  }
  GoToMessagePosition(console);
  PrintText(console, kToScreen, "Error number ", false);
  PrintNumber(console, kToScreen, number, false);
  PrintText(console, kToScreen, " has occurred.", true);
  WaitKey(console);
  EndProgram(console, error);
}

}  // namespace tallyroot
