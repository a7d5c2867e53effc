/*
 * Draws a boxed text window and, depending on its mode, leaves it standing, waits for one key or
 * runs a selectable menu. MenuWindow measures the texts into a Geometry, refuses a box that would
 * not fit the screen, and only then draws edges, item rows, title and footer through the shared
 * console cursor and colours. RunMenu then repaints single items as the highlight moves. The
 * WindowSpec carries data both ways: its selection is read as the starting item and overwritten
 * with the result.
 */
#include "console/menu_window.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/run_time_error.h"
#include "platform/terminal/terminal.h"

namespace tallyroot {

namespace {

constexpr char kBlank = ' ';
// Left edge, blank margin, text, blank margin, right edge: the right edge
// stands this far behind the left edge plus the text width.
constexpr int kFrameExtra = 3;
// The text starts behind the left edge and its blank margin.
constexpr int kTextOffset = 2;
constexpr std::int16_t kModeWaitKey = 1;
constexpr std::int16_t kModeMenu = 2;
constexpr std::int16_t kSelectionEsc = -1;
constexpr KeyCode kKeySmallA = 'a';
constexpr KeyCode kKeySmallZ = 'z';
constexpr KeyCode kCapitalShift = 'a' - 'A';
constexpr KeyCode kLastCharacterCode = 255;

// Code page 437 edge characters.
struct EdgeCharacters {
  char top_left, top_right, bottom_left, bottom_right, vertical, horizontal;
};
// Indexed directly by edge_type, and the size of this table is also the upper bound of the edge
// type check in MenuWindow.
constexpr std::array<EdgeCharacters, 3> kEdges = {{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {'\xDA', '\xBF', '\xC0', '\xD9', '\xB3', '\xC4'},
    {'\xC9', '\xBB', '\xC8', '\xBC', '\xBA', '\xCD'},
}};

// The width counts the text only, without margins and edges; the row and column are those of the
// bottom and right edges themselves.
struct Geometry {
  int width = 0;
  int bottom_row = 0;
  int right_column = 0;
};

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// Misuse of the window is a programming error: the message goes on the text
// screen at the cursor, and the program ends with it so that the program
// entry can repeat it once the terminal is restored.
[[noreturn]] void Fatal(Console& console, const std::string& message) {
  InitScreen(console);
  PrintText(console, kToScreen, message, true);
  throw ProgramEnd{message};
}

// The width is at least the longest item, so the resize only ever adds blanks and never cuts a
// text.
std::string Padded(const std::string& text, int width) {
  std::string line = text;
  line.resize(static_cast<std::size_t>(width), kBlank);
  return line;
}

void DrawEdgeRow(Console& console, const WindowSpec& window, const Geometry& geometry, int row,
                 char left, char right, char horizontal) {
  Locate(console, row, window.left_column, kCursorHidden);
  SetColor(console, window.border_fore, window.border_back);
  std::string line(1, left);
  // The 2 covers the blank margins, so the edge is as long as an item row: width 35 gives 1 + 37 +
  // 1 = 39 characters.
  line.append(static_cast<std::size_t>(geometry.width) + 2, horizontal);
  line.push_back(right);
  PrintText(console, kToScreen, line, false);
}

void DrawItemRow(Console& console, const WindowSpec& window, const Geometry& geometry, int row,
                 const std::string& item, char vertical) {
  Locate(console, row, window.left_column, kCursorHidden);
  SetColor(console, window.border_fore, window.border_back);
  PrintText(console, kToScreen, std::string(1, vertical), false);
  SetColor(console, window.item_fore, window.item_back);
  PrintText(console, kToScreen, kBlank + Padded(item, geometry.width) + kBlank, false);
  SetColor(console, window.border_fore, window.border_back);
  PrintText(console, kToScreen, std::string(1, vertical), false);
}

// Title and footer stand centred between the two edge columns.
void DrawCentred(Console& console, const WindowSpec& window, const Geometry& geometry, int row,
                 const std::string& text, int fore, int back) {
  if (text.empty()) return;
  // With edges at columns 20 and 58 and a text of 10, this gives (20 - 10 + 58 + 1) / 2 = 34: 14
  // columns stay free on the left and 15 on the right.
  Locate(console, row, (window.left_column - Length(text) + geometry.right_column + 1) / 2,
         kCursorHidden);
  SetColor(console, fore, back);
  PrintText(console, kToScreen, text, false);
}

// Items count from 1 here, which puts item 1 on the row just below the top edge. Only the text is
// repainted, so the margins keep the item colours under a highlight.
void DrawItemText(Console& console, const WindowSpec& window, const Geometry& geometry,
                  const std::vector<std::string>& items, int item, int fore, int back) {
  Locate(console, window.top_row + item, window.left_column + kTextOffset, kCursorHidden);
  SetColor(console, fore, back);
  PrintText(console, kToScreen, Padded(items[static_cast<std::size_t>(item - 1)], geometry.width),
            false);
}

char Capital(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - kCapitalShift)
                                              : character;
}

// One hot character per item, in item order: the first character of the
// capitalised text, leading blanks skipped, that no earlier item has taken.
std::vector<char> HotCharacters(Console& console, const std::vector<std::string>& items) {
  std::vector<char> hot;
  for (const std::string& item : items) {
    // A text of blanks alone yields npos, which min turns into the size; the search then starts at
    // the end and the item is refused below.
    const std::size_t start = std::min(item.find_first_not_of(kBlank), item.size());
    const auto free = std::find_if(
        item.begin() + static_cast<std::ptrdiff_t>(start), item.end(), [&hot](char character) {
          return std::find(hot.begin(), hot.end(), Capital(character)) == hot.end();
        });
    if (free == item.end()) Fatal(console, "Error: Windows - No unique character");
    // Items "Sort", "Search" and "Save" get S, E and A, so the order of the items decides which
    // characters they answer to.
    hot.push_back(Capital(*free));
  }
  return hot;
}

void RunMenu(Console& console, WindowSpec& window, const Geometry& geometry,
             const std::vector<std::string>& items) {
  const int count = static_cast<int>(items.size());
  const std::vector<char> hot = HotCharacters(console, items);
  // A starting item outside 1 to count falls back to the first item.
  int current = window.selection >= 1 && window.selection <= count ? window.selection : 1;
  DrawItemText(console, window, geometry, items, current, window.highlight_fore,
               window.highlight_back);
  // The starting item has been read by now, so the field can serve as the loop's "nothing chosen
  // yet" mark; 0 is never a result, since items count from 1 and Esc gives -1.
  window.selection = 0;
  while (window.selection == 0) {
    // A key of "none" changes nothing, so waiting for the next key is the
    // same as polling for it, without spinning.
    KeyCode key = WaitKey(console);
    // Hot characters are stored as capitals, so the key is folded the same way before it is
    // compared.
    if (key >= kKeySmallA && key <= kKeySmallZ) key = static_cast<KeyCode>(key - kCapitalShift);
    const int previous = current;
    if (key == kKeyUp) {
      if (current > 1) --current;
    } else if (key == kKeyDown) {
      if (current < count) ++current;
    } else if (key == kKeyEnter) {
      window.selection = static_cast<std::int16_t>(current);
    } else if (key == kKeyEsc) {
      window.selection = kSelectionEsc;
    } else if (key >= 1 && key <= kLastCharacterCode) {
      const auto found = std::find(hot.begin(), hot.end(), static_cast<char>(key));
      if (found != hot.end()) {
        current = static_cast<int>(found - hot.begin()) + 1;
        window.selection = static_cast<std::int16_t>(current);
      }
    }
    // Runs for a hot character too, so the chosen item is highlighted before the loop ends.
    if (current != previous) {
      DrawItemText(console, window, geometry, items, previous, window.item_fore, window.item_back);
      DrawItemText(console, window, geometry, items, current, window.highlight_fore,
                   window.highlight_back);
    }
  }
}

}  // namespace

void MenuWindow(Console& console, WindowSpec& window, const std::vector<std::string>& items,
                const std::string& title, const std::string& footer) {
  // Taken before anything is drawn, because each Locate below moves the cursor.
  const int saved_row = CursorRow(console);
  const int saved_column = CursorColumn(console);

  if (items.empty()) Fatal(console, "Error: Windows - text array dimensioned incorrectly");

  Geometry geometry;
  geometry.width = std::max(Length(title), Length(footer));
  for (const std::string& item : items) geometry.width = std::max(geometry.width, Length(item));
  // Five items under top row 3 fill rows 4 to 8 and put the bottom edge on row 9.
  geometry.bottom_row = window.top_row + static_cast<int>(items.size()) + 1;
  geometry.right_column = window.left_column + geometry.width + kFrameExtra;
  // Keeping the whole box on the screen also means that each piece fits the rest of its row, so
  // PrintText does not move it to a new line.
  if (window.top_row < 1 || window.left_column < 1 || geometry.bottom_row > kScreenRows ||
      geometry.right_column > kScreenColumns) {
    Fatal(console, "Error: Windows - part of window is off screen");
  }

  if (window.edge_type < 0 || window.edge_type >= static_cast<int>(kEdges.size())) {
    Fatal(console, "Error: Windows - Edge line type incorrect");
  }
  const EdgeCharacters& edge = kEdges[static_cast<std::size_t>(window.edge_type)];

  DrawEdgeRow(console, window, geometry, window.top_row, edge.top_left, edge.top_right,
              edge.horizontal);
  for (int item = 1; item <= static_cast<int>(items.size()); ++item) {
    DrawItemRow(console, window, geometry, window.top_row + item,
                items[static_cast<std::size_t>(item - 1)], edge.vertical);
  }
  DrawEdgeRow(console, window, geometry, geometry.bottom_row, edge.bottom_left, edge.bottom_right,
              edge.horizontal);
  // Title and footer come after the edge rows because they overwrite part of them.
  DrawCentred(console, window, geometry, window.top_row, title, window.title_fore,
              window.title_back);
  DrawCentred(console, window, geometry, geometry.bottom_row, footer, window.footer_fore,
              window.footer_back);

  if (window.mode == kModeWaitKey) {
    // The key code is stored as it came, without the folding to capitals that the menu does.
    window.selection = WaitKey(console);
  } else if (window.mode == kModeMenu) {
    RunMenu(console, window, geometry, items);
  } else {
    window.selection = 0;
  }

  Locate(console, saved_row, saved_column);
}

}  // namespace tallyroot
