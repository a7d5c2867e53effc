#pragma once

namespace tallyroot {

// Puts the terminal back as it was on every way out of the program: the
// ordinary end, SIGINT, SIGTERM and SIGHUP (restored, then the signal is
// raised again with its default action), and std::terminate. Used by the
// ncurses back end, in this order:

// Before curses starts: saves the terminal's mode and installs the handlers.
// False, with nothing installed, when standard output and input are no
// terminal.
bool PrepareTerminalRestore();
// Once curses has started: from here on every way out restores.
void ArmTerminalRestore();
// The cursor shape was changed; the restore sets the terminal's own back.
void NoteCursorShapeChanged();
// Whether curses is running under the restore.
bool TerminalRestoreArmed();
// The ordinary end: ends curses and sets the cursor shape back. Does
// nothing when already done.
void EndCursesNow();
// Puts the handlers back as they were before PrepareTerminalRestore.
void RemoveTerminalRestore();

}  // namespace tallyroot
