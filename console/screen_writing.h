#pragma once

#include <cstdint>

#include "console/text_console.h"
#include "platform/terminal/terminal.h"

namespace tallyroot {

// The last row that scrolls; the row below it stays where it is.
inline constexpr int kScrollRows = 24;
// The cursor column of the line-full state.
inline constexpr int kLineFullColumn = kScreenColumns + 1;

// The attribute byte of the current colours.
std::uint8_t CurrentAttribute(const Console& console);
// Column 1 of the next row; on row 24 or 25 rows 1-24 move up by one and
// row 24 is blanked in the current colours.
void ScreenLineEnd(Console& console);
// Puts one byte at the cursor in the current colours (starting a new line
// first when the line is full) and advances the cursor.
void PutScreenCharacter(Console& console, std::uint8_t code);
// Hands the cells and the cursor to the terminal, which shows a cursor in
// the line-full state on column 80.
void PresentScreen(Console& console);

}  // namespace tallyroot
