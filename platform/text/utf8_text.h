#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// A code page 437 text in UTF-8: every byte becomes the glyph the screen
// shows for it (Cp437Glyph), control codes included.
std::string Utf8FromCp437(std::string_view cp437);

}  // namespace tallyroot
