#pragma once

#include <optional>

namespace tallyroot {

// Window size changes (SIGWINCH) as events: the handler only notes one, and
// the terminal back end follows it the next time it presents the screen or
// waits for a key. Nothing is drawn from the handler.

// From before curses starts (curses then leaves the signal to us) until
// StopNotingWindowResizes: notes every change of the window's size.
void NoteWindowResizes();
// Puts the signal's action back as it was.
void StopNotingWindowResizes();

// Whether the size changed since the last TakeWindowResize; async-signal-safe
// to read, cheap enough for every present.
bool WindowResizeNoted();
// As WindowResizeNoted, and clears the note. A change noted after this
// call is seen by the next one.
bool TakeWindowResize();

struct WindowSize {
  int rows = 0;
  int columns = 0;
};
// The size the terminal reports for its window now; nothing where it
// reports none.
std::optional<WindowSize> TerminalWindowSize();

// The width in columns of the terminal standard error writes to, as it is
// now; 0 when standard error is no terminal or it reports no size.
int StandardErrorColumns();

}  // namespace tallyroot
