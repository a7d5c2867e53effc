#pragma once

#include <cstdint>
#include <optional>

namespace tallyroot {

// The Unicode code point that shows code page 437 byte `code` on a terminal.
// Every byte has a printable glyph (0 is a blank), so no byte of a text ever
// reaches the terminal as a control character.
char32_t Cp437Glyph(std::uint8_t code);

// The code page 437 byte whose glyph is `code_point`, if there is one.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t code_point);

// The lower-case form of `code_point` where code page 437 holds both forms
// (the ASCII letters, Ç/ç, Ü/ü, É/é, Ä/ä, Å/å, Æ/æ, Ö/ö, Ñ/ñ, Σ/σ, Φ/φ); any
// other code point as it stands.
char32_t FoldCp437Case(char32_t code_point);

}  // namespace tallyroot
