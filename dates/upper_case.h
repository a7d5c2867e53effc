#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// The text with "a" to "z" turned into capitals; every other byte, accented
// letters included, stays as it is.
std::string UpperCase(std::string_view text);

}  // namespace tallyroot
