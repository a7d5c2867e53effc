#pragma once

namespace tallyroot {

// How long, in milliseconds, the rest of a key's bytes may take after its
// first one (Esc before a cursor key's "O" and "B", the lead byte of a
// typed accent) before the bytes so far count on their own: the ESCDELAY
// setting, a whole number of milliseconds as curses reads it; null, empty or
// anything else gives the default. Esc alone answers after this delay.
int EscapeDelayMilliseconds(const char* setting);

// The default: a cursor key that a slow remote link splits still arrives
// whole, and Esc alone still answers without a delay one notices.
inline constexpr int kDefaultEscapeDelayMilliseconds = 100;

}  // namespace tallyroot
