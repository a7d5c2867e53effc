#pragma once

#include <string_view>

namespace tallyroot {

// File names as DOS compares them, letters without regard to case.

// True when the two host names differ at most in the case of letters that
// code page 437 holds in both cases (ASCII's, and Ü/ü, É/é and the like).
// Names are read as UTF-8; a byte that starts no UTF-8 sequence stands for
// its code page 437 character, so "M\x9ALLER" from a DOS disk matches
// "müller".
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// True when `name` matches `mask`: "*" any run of bytes (also none), "?"
// exactly one byte, anything else that byte without regard to the case of
// ASCII letters.
bool NameMatchesMask(std::string_view name, std::string_view mask);

}  // namespace tallyroot
