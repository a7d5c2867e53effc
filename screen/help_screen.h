#pragma once

#include "console/text_console.h"

namespace tallyroot {

// Clears the screen and prints the help page on rows 1-23 in the current
// colours; the cursor ends on row 24, column 1.
void ShowHelpScreen(Console& console);

}  // namespace tallyroot
