#pragma once

#include <string_view>

namespace tallyroot {

// File names as DOS compares them: ASCII letters without regard to case,
// every other byte as it stands.

// True when the two names differ at most in the case of ASCII letters.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// True when `name` matches `mask`: "*" any run of bytes (also none), "?"
// exactly one byte, anything else that byte without regard to case.
bool NameMatchesMask(std::string_view name, std::string_view mask);

}  // namespace tallyroot
