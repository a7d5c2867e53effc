#pragma once

#include <string>

namespace tallyroot {

// A csv field, quoted when it holds a comma or a quote, quotes doubled.
// UTF-8 names hold no line ends: every byte of a name became a glyph.
std::string CsvField(const std::string& text);

// A JSON string: quotes and backslashes escaped; the text holds no control
// characters, every byte of a name having become a glyph.
std::string JsonString(const std::string& text);

}  // namespace tallyroot
