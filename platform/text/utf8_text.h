#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyroot {

// A code page 437 text in UTF-8: every byte becomes the glyph the screen
// shows for it (Cp437Glyph), control codes included.
std::string Utf8FromCp437(std::string_view cp437);

// How many characters a UTF-8 text holds: the places it takes in a table
// of glyphs that are each one place wide, as every code page 437 glyph is.
std::size_t Utf8Characters(std::string_view utf8);

}  // namespace tallyroot
