/*
 * Keeps the console's cursor and colours within their ranges and answers questions about the
 * screen from the model alone. Locate and SetColor check every argument before they store one, so
 * a refused call leaves the console as it was. Apart from InitScreen and the tones, nothing here
 * reaches the terminal, so a change shows only at a later PresentScreen.
 */
#include "console/text_console.h"

#include <cstdio>
#include <utility>

#include "console/screen_writing.h"
#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr int kHighestForeground = 31;
constexpr int kHighestBackground = 15;
constexpr int kHighestScanLine = 31;
constexpr int kShortToneHertz = 999;
constexpr int kShortToneTicks = 1;
// Room for "MM-DD-YYYY" whatever numbers the clock gives.
constexpr std::size_t kDateTextRoom = 40;

void RequireWithin(int value, int lowest, int highest) {
  if (value < lowest || value > highest) RaiseError(kIllegalArgument);
}

// Row 2, column 1 gives 1 * 80 + 0 = 80. Column 81, the line-full state, is refused, so a writer
// must start the new line before it asks for a cell.
std::size_t CellIndex(int row, int column) {
  RequireWithin(row, 1, kScreenRows);
  RequireWithin(column, 1, kScreenColumns);
  return static_cast<std::size_t>(row - 1) * kScreenColumns + static_cast<std::size_t>(column - 1);
}

}  // namespace

Console::Console(Terminal& host_terminal, Printer& host_printer,
                 std::function<CalendarDate()> date_source)
    : terminal(host_terminal), printer(host_printer), today(std::move(date_source)) {}

Cell& CellAt(Console& console, int row, int column) {
  return console.cells[CellIndex(row, column)];
}

const Cell& CellAt(const Console& console, int row, int column) {
  return console.cells[CellIndex(row, column)];
}

std::string RowText(const Console& console, int row) {
  std::string text;
  text.reserve(kScreenColumns);
  for (int column = 1; column <= kScreenColumns; ++column) {
    text += static_cast<char>(CellAt(console, row, column).code);
  }
  return text;
}

void InitScreen(Console& console) { PresentScreen(console); }

void Locate(Console& console, int row, int column, std::optional<int> visible,
            std::optional<int> start_line, std::optional<int> stop_line) {
  RequireWithin(row, 1, kScreenRows);
  RequireWithin(column, 1, kScreenColumns);
  if (visible) RequireWithin(*visible, kCursorHidden, kCursorShown);
  if (start_line) RequireWithin(*start_line, 0, kHighestScanLine);
  if (stop_line) RequireWithin(*stop_line, 0, kHighestScanLine);
  console.row = row;
  console.column = column;
  if (visible) console.cursor_visible = *visible == kCursorShown;
  // The shape changes only with a start line; a stop line alone is range-checked and then has no
  // effect.
  if (start_line) {
    console.cursor_start = *start_line;
    console.cursor_stop = stop_line.value_or(*start_line);
  }
}

void SetColor(Console& console, int foreground, std::optional<int> background) {
  RequireWithin(foreground, 0, kHighestForeground);
  // Backgrounds 8-15 are accepted and stored whole; CurrentAttribute drops the high bit later, so
  // 9 is drawn as 1.
  if (background) RequireWithin(*background, 0, kHighestBackground);
  console.foreground = foreground;
  if (background) console.background = *background;
}

void SetColor(Console& console, ColourPair pair) {
  SetColor(console, pair.foreground, pair.background);
}

void ClearScreen(Console& console) {
  console.cells.fill(Cell{' ', CurrentAttribute(console)});
  console.row = 1;
  console.column = 1;
}

int CursorRow(const Console& console) {
  // With column 81, row 10 answers 11, while rows 24 and 25 both answer 24, matching where
  // ScreenLineEnd would put the cursor.
  if (console.column != kLineFullColumn) return console.row;
  // The next character goes to the start of the following line, which a
  // scroll keeps on row 24.
  return console.row >= kScrollRows ? kScrollRows : console.row + 1;
}

int CursorColumn(const Console& console) {
  // PresentScreen shows the same state on column 80, so this answer and the visible cursor differ
  // while the line is full.
  return console.column == kLineFullColumn ? 1 : console.column;
}

void Tone(Console& console, int frequency, int ticks) { console.terminal.Tone(frequency, ticks); }

void ShortTone(Console& console) { Tone(console, kShortToneHertz, kShortToneTicks); }

std::string DateText(const Console& console) {
  const CalendarDate date = console.today();
  char text[kDateTextRoom];
  // Month and day are padded with zeros: 3 July 2024 becomes "07-03-2024".
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
  return text;
}

}  // namespace tallyroot
