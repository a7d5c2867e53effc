#pragma once

#include <string_view>

namespace tallyroot {

// Whether two DOS paths name one existing file on the host (the same file
// reached by other spellings, links or folders included).
bool SameExistingFile(std::string_view dos_path, std::string_view other_dos_path);

}  // namespace tallyroot
