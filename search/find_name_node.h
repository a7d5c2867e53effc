#pragma once

#include <cstdint>
#include <string_view>

#include "console/text_console.h"

namespace tallyroot {

// The dictionary node of a typed name or place, or 0 after telling the user
// "Name not found in NAME2.DAT.  Hit <Enter>" on row 23, waiting for a key
// and blanking the message.
std::int16_t FindNameNode(Console& console, std::string_view folder, std::string_view text);

}  // namespace tallyroot
