/*
 * Writes characters into the console's cell array and moves its cursor; the terminal sees nothing
 * until PresentScreen hands over the whole array. A character placed in column 80 leaves the
 * cursor on column 81. The wrap waits for the next character, so filling row 24 scrolls nothing by
 * itself.
 */
#include "console/screen_writing.h"

#include <algorithm>

namespace tallyroot {

namespace {

constexpr std::uint8_t kBlinkBit = 0x80;
constexpr int kBackgroundShift = 4;
constexpr int kBackgroundMask = 0x07;
constexpr int kForegroundMask = 0x0F;
// Foregrounds 16-31 are 0-15 blinking.
constexpr int kBlinkingForegrounds = 16;

void ScrollUp(Console& console) {
  const auto row_start = [&](int row) {
    return console.cells.begin() + (row - 1) * kScreenColumns;
  };
  // The destination starts before the source, so a forward copy may run over the overlapping rows.
  std::copy(row_start(2), row_start(kScrollRows + 1), row_start(1));
  std::fill(row_start(kScrollRows), row_start(kScrollRows + 1),
            Cell{' ', CurrentAttribute(console)});
}

CursorState VisibleCursor(const Console& console) {
  return CursorState{console.row, std::min(console.column, kScreenColumns), console.cursor_visible,
                     console.cursor_start, console.cursor_stop};
}

}  // namespace

std::uint8_t CurrentAttribute(const Console& console) {
  const int blink = console.foreground >= kBlinkingForegrounds ? kBlinkBit : 0;
  // Backgrounds 8-15 act as 0-7: only three bits are kept.
  const int background = (console.background & kBackgroundMask) << kBackgroundShift;
  // Foreground 20 on background 1 gives 0x80 | 0x10 | 0x04 = 0x94.
  return static_cast<std::uint8_t>(blink | background | (console.foreground & kForegroundMask));
}

void ScreenLineEnd(Console& console) {
  console.column = 1;
  // From row 25 the cursor also ends on row 24, and row 25 keeps its cells.
  if (console.row >= kScrollRows) {
    ScrollUp(console);
    console.row = kScrollRows;
  } else {
    ++console.row;
  }
}

void PutScreenCharacter(Console& console, std::uint8_t code) {
  if (console.column == kLineFullColumn) ScreenLineEnd(console);
  CellAt(console, console.row, console.column) = Cell{code, CurrentAttribute(console)};
  ++console.column;
}

void PresentScreen(Console& console) {
  console.terminal.Present(console.cells, VisibleCursor(console));
}

}  // namespace tallyroot
