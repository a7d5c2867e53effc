#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// A description text as code page 437 bytes: each UTF-8 sequence of a
// character outside ASCII becomes its code page 437 byte; any other byte,
// ASCII or not part of a valid sequence, stays as it is. Throws
// std::invalid_argument for a character that code page 437 does not have.
std::string Cp437FromUtf8(std::string_view text);

}  // namespace tallyroot
