#pragma once

#include <optional>

#include "console/text_console.h"
#include "platform/run_time_error.h"

namespace tallyroot {

// Clears the screen in the current colours and ends the program: unwinds to
// the program entry, which closes what is open and restores the terminal.
// The exit status is 0, or 1 when `error` ended it (error recovery).
[[noreturn]] void EndProgram(Console& console, std::optional<RunTimeError> error = std::nullopt);

}  // namespace tallyroot
