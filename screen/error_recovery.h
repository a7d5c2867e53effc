#pragma once

#include "console/text_console.h"
#include "platform/run_time_error.h"

namespace tallyroot {

// The one handler of run-time errors. For 24 (printer off) and 27 (out of
// paper) it tells the user, waits for a key, draws the backdrop and returns,
// so that the failed output runs again. For every other number it shows
// "Error number  N  has occurred.", waits for a key and ends the program
// with the error, for the program entry to name on standard error.
void ErrorRecovery(Console& console, const RunTimeError& error);

}  // namespace tallyroot
