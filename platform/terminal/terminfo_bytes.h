#pragma once

#include <initializer_list>
#include <string>

namespace tallyroot {

// Terminfo strings of the terminal curses has opened, as bytes to send.

// The named string capability ("rmcup", "Ss"), or null where the terminal has
// none.
const char* TerminfoString(const char* name);

// The named boolean capability ("am"); false where the terminal lacks it.
bool TerminfoFlag(const char* name);
// The named numeric capability ("colors"); -1 where the terminal lacks it.
int TerminfoNumber(const char* name);

// The sendable bytes of a capability with parameters ("cup", "setaf"), empty
// where the terminal lacks it.
std::string ParameterBytes(const char* name, int first, int second = 0);

// The bytes to send for a capability's value, its padding syntax taken out;
// empty for null.
std::string SendableBytes(const char* value);

// The sendable bytes of the named capabilities one after the other; a
// capability the terminal lacks adds nothing.
std::string SendableCapabilities(std::initializer_list<const char*> names);

// Writes bytes straight to the terminal (standard output), past curses'
// buffer. Async-signal-safe.
void WriteToTerminal(const std::string& bytes);

}  // namespace tallyroot
