#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// Whether Windows-1252 assigns no character to `byte` (0x81, 0x8D, 0x8F,
// 0x90, 0x9D).
bool Windows1252Unassigned(unsigned char byte);

// A Windows-1252 text appended to `utf8` in UTF-8; an unassigned byte
// becomes U+FFFD.
void AppendUtf8FromWindows1252(std::string_view text, std::string& utf8);

}  // namespace tallyroot
