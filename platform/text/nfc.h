#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// A valid UTF-8 text in Unicode normalization form C: each letter and the
// marks that follow it as one precomposed character where Unicode has one.
std::string NormalizeNfc(std::string_view utf8);

}  // namespace tallyroot
