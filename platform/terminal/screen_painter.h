#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/terminal/terminal.h"

namespace tallyroot {

// Terminal capabilities as the bytes to send for them; an empty text is a
// capability the terminal lacks.
struct PaintCapabilities {
  std::string clear_screen;  // blank in default colours, cursor at the top left
  std::string reset;         // every attribute and colour back to the default
  std::string bold;
  std::string blink;
  std::string reverse;
  // Foreground 0-15 and background 0-7 in the terminal's numbering (red
  // before blue); 8-15 the bright foregrounds. Empty where it has none.
  std::array<std::string, 16> foreground;
  std::array<std::string, 8> background;
  // Moves the cursor to row, column (both from 0).
  std::function<std::string(int row, int column)> move;
  // Writing the bottom right cell of the terminal scrolls it (automatic
  // margins without the deferred wrap); margins_off/margins_on stop that.
  bool corner_scrolls = false;
  std::string margins_off;
  std::string margins_on;
};

// How the PC's colours are shown.
enum class ColourMode {
  kNone,           // reverse for a coloured background, bold for bright
  kBoldForBright,  // eight colours, bold for the bright foregrounds
  kSixteen,        // sixteen foregrounds
};

// What the terminal is known to show of the 80x25 screen.
struct ShownScreen {
  bool valid = false;  // false: unknown, the next paint draws every cell
  ScreenCells cells{};
  int terminal_rows = kScreenRows;
  int terminal_columns = kScreenColumns;
};

// Turns screen cells into terminal bytes, writing only what differs from
// what the terminal shows. Every cell is written with its own colours, blanks
// included, so no terminal's way of erasing decides a colour; and every cell
// is written as its character, never by a repeat sequence (REP), which many
// terminals that claim a type with it do not implement.
class ScreenPainter {
 public:
  ScreenPainter(PaintCapabilities capabilities, ColourMode mode);

  // Appends to `bytes` what turns `shown` into `cells`, then moves the
  // cursor to row, column (from 1) with the attributes reset; `shown` then
  // holds `cells`. An unknown `shown` is cleared first.
  void Paint(const ScreenCells& cells, int row, int column, ShownScreen& shown, std::string& bytes);

 private:
  struct Pen {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
  };
  Pen PenFor(std::uint8_t attribute) const;
  void SetPen(std::uint8_t attribute, std::string& bytes);
  void MoveTo(int row, int column, std::string& bytes);
  void PutCell(int row, int column, const Cell& cell, const ShownScreen& shown, std::string& bytes);
  void Bridge(const ScreenCells& cells, int row, int column, std::string& bytes);

  PaintCapabilities capabilities_;
  ColourMode mode_;
  std::array<std::string, 256> glyphs_;
  // The pen and cursor position during one paint; -1: not known.
  int pen_attribute_ = -1;
  Pen pen_;
  int at_row_ = -1;
  int at_column_ = -1;
};

}  // namespace tallyroot
