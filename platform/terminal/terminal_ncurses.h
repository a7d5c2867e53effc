#pragma once

#include <memory>

#include "platform/terminal/terminal.h"

namespace tallyroot {

// The terminal the program was started in, driven through ncursesw. Opening
// switches it to full-screen raw mode (flow control off, so Ctrl-Q and
// Ctrl-S arrive as keys); destroying the result puts it back as it was. A
// signal that ends the program (SIGINT, SIGTERM, SIGHUP) or an exception that
// escapes main restores it as well. One may be open at a time. Throws
// std::runtime_error with a message for the user when the terminal cannot be
// used (TERM unknown, no terminal).
//
// The screen is sent as the cells that changed since the terminal last
// showed it. Presents that come faster than every few milliseconds are
// shown at that pace, the latest screen each time, by a thread of the back
// end; a key wait and the end show the screen at once.
std::unique_ptr<Terminal> OpenNcursesTerminal();

}  // namespace tallyroot
