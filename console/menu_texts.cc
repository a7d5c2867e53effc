#include "console/menu_texts.h"

namespace tallyroot {

namespace {

constexpr std::size_t kMenuItemWidth = 35;
// Code page 437 arrows and the corner that draws the Enter key's bend.
constexpr char kArrowUp = 24;
constexpr char kArrowDown = 25;
constexpr char kArrowLeft = 17;
constexpr char kHorizontalLine = static_cast<char>(196);
constexpr char kCornerUpLeft = static_cast<char>(217);
// Menus are centred on this column; the title's half width is taken off it.
constexpr int kMenuCentreColumn = 38;

}  // namespace

std::string MenuItem(std::string_view text) {
  std::string item(text);
  item.resize(kMenuItemWidth, ' ');
  return item;
}

std::string MenuFooter() {
  std::string footer = " <Character> ";
  footer += kArrowUp;
  footer += ' ';
  footer += kArrowDown;
  footer += ' ';
  footer += kArrowLeft;
  footer += kHorizontalLine;
  footer += kCornerUpLeft;
  footer += " or use mouse ";
  return footer;
}

int MenuLeftColumn(std::string_view title) {
  return kMenuCentreColumn - static_cast<int>(title.size()) / 2;
}

}  // namespace tallyroot
