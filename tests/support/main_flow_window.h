#pragma once

// The menu record as the main flow hands it to its menus: the menu mode, the
// double edge and the program's colours, at a place and with a selection of
// the test's choosing.

#include <cstdint>
#include <string>

#include "console/menu_window.h"

namespace tallyroot::testing {

inline WindowSpec MainFlowWindow(std::int16_t top_row, std::int16_t left_column,
                                 std::int16_t selection) {
  WindowSpec window;
  window.mode = 2;
  window.edge_type = 2;
  window.top_row = top_row;
  window.left_column = left_column;
  window.border_fore = 14, window.border_back = 7;
  window.item_fore = 0, window.item_back = 7;
  window.highlight_fore = 15, window.highlight_back = 0;
  window.title_fore = 14, window.title_back = 7;
  window.footer_fore = 14, window.footer_back = 7;
  window.selection = selection;
  return window;
}

// The footer every menu of the main flow shows: arrows and the Enter glyph
// as code page 437 bytes.
inline const std::string kMainFlowFooter = " <Character> \x18 \x19 \x11\xC4\xD9 or use mouse ";

}  // namespace tallyroot::testing
