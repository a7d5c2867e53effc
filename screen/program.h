#pragma once

#include "console/text_console.h"

namespace tallyroot {

// The whole program on an open console: installs ErrorRecovery and runs the
// menus until the user leaves. Ends by throwing ProgramEnd.
[[noreturn]] void RunProgram(Console& console);

}  // namespace tallyroot
