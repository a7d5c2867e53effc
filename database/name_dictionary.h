#pragma once

#include <cstdint>
#include <string_view>

namespace tallyroot {

// Walks the NAME2.DAT search tree from node 1 for `text`, compared without
// regard to case (a to z only) as unsigned bytes, a prefix sorting first.
// Gives the node number, or 0 when the text is not in the dictionary. Opens
// NAME2.DAT once for the walk. A damaged dictionary whose links loop ends
// after as many steps as the file has nodes, as not found.
std::int16_t SearchNameDictionary(std::string_view folder, std::string_view text);

}  // namespace tallyroot
