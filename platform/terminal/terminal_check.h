#pragma once

namespace tallyroot {

// Refuses a start the full screen could not serve, before anything is sent
// to the terminal: throws std::runtime_error with one line for the user when
// standard input or standard output is not a terminal, or when TERM is unset,
// unknown, or names a terminal type that cannot move the cursor.
void RefuseUnusableTerminal();

}  // namespace tallyroot
