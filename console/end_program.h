#pragma once

#include "console/text_console.h"

namespace tallyroot {

// Clears the screen in the current colours and ends the program with exit
// status 0: unwinds to the program entry, which closes what is open and
// restores the terminal.
[[noreturn]] void EndProgram(Console& console);

}  // namespace tallyroot
