#pragma once

namespace tallyroot {

// Puts the terminal back as it was on every way out of the program, and
// handles the signals a terminal program meets. Used by the ncurses back end,
// in this order:
//
// - SIGINT, SIGTERM and SIGHUP are noted (NoteInterruption) and the program
//   unwinds to its entry, which restores and then ends by the signal; a
//   repeat while the first is being handled changes nothing.
// - SIGTSTP (Ctrl-Z) is noted (NoteSuspension); the back end's suspension
//   (SetSuspension) then calls StopWithTerminalRestored and, when the
//   program is continued, draws the screen again whole.
// - SIGQUIT, SIGABRT, SIGSEGV and SIGBUS restore, then take their default
//   action; so does std::terminate.
// - SIGPIPE is ignored: a write to a pipe nobody reads fails with EPIPE.
// A signal the caller chose to ignore (nohup) stays ignored.

// Before curses starts: saves the terminal's mode and installs the handlers.
// False, with nothing installed, when standard output and input are no
// terminal.
bool PrepareTerminalRestore();
// Once curses has started: from here on every way out restores.
void ArmTerminalRestore();
// After curses' raw mode: the keys for SIGINT, SIGQUIT and SIGTSTP give
// their signals again.
void KeepSignalKeys();
// The cursor shape was changed; the restore sets the terminal's own back.
void NoteCursorShapeChanged();
// Ctrl-Z: puts the terminal back as for the end, stops the program, and once
// it is continued gives curses its modes back (the caller shows the screen
// again, and the cursor shape).
void StopWithTerminalRestored();
// Whether curses is running under the restore.
bool TerminalRestoreArmed();
// The ordinary end: ends curses and sets the cursor shape back. Does
// nothing when already done.
void EndCursesNow();
// Puts the handlers back as they were before PrepareTerminalRestore.
void RemoveTerminalRestore();

}  // namespace tallyroot
