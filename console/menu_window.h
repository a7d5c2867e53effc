#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/text_console.h"

namespace tallyroot {

// The menu window's parameter record.
struct WindowSpec {
  std::int16_t mode = 0;       // 0 draw only, 1 draw and wait for a key, 2 menu
  std::int16_t edge_type = 0;  // 0 blanks, 1 single line, 2 double line
  std::int16_t top_row = 1;
  std::int16_t left_column = 1;
  std::int16_t border_fore = 7, border_back = 0;
  std::int16_t item_fore = 7, item_back = 0;
  std::int16_t highlight_fore = 15, highlight_back = 0;
  std::int16_t title_fore = 7, title_back = 0;
  std::int16_t footer_fore = 7, footer_back = 0;
  std::int16_t selection = 0;  // in: start item (mode 2); out: the result
};

// Draws the boxed window and, by mode, waits for a key (Selection = its
// KeyCode) or runs the menu (Selection = item 1..count, -1 for Esc). The
// cursor is back where it was and hidden; the last colours set stay current.
// Misuse prints "Error: Windows - ..." and ends the program.
void MenuWindow(Console& console, WindowSpec& window, const std::vector<std::string>& items,
                const std::string& title, const std::string& footer);

}  // namespace tallyroot
