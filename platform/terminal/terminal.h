#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tallyroot {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// One character cell: a code page 437 byte and a PC attribute byte
// (bit 7 blink, bits 4-6 background, bits 0-3 foreground).
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

// Row-major, row 1 column 1 first: cells[(row - 1) * 80 + (column - 1)].
using ScreenCells = std::array<Cell, kScreenRows * kScreenColumns>;

// Where the visible cursor stands (column 1..80) and how it looks. Scan lines
// run 0 (top of the cell) to 7 (bottom).
struct CursorState {
  int row = 1;
  int column = 1;
  bool visible = false;
  int start_line = 7;
  int stop_line = 7;
  bool operator==(const CursorState&) const = default;
};

// A host that shows the screen model and supplies key presses. It decides
// nothing about layout: the console owns every rule.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the cells and the cursor as they stand now.
  virtual void Present(const ScreenCells& cells, const CursorState& cursor) = 0;
  // Takes one key press as its key text: one byte for an ordinary key, a zero
  // byte and the scan code for an extended key. When `wait` is false and no
  // key waits, gives the empty text at once.
  virtual std::string TakeKeyText(bool wait) = 0;
  // Sounds a tone; ticks are 1/18.2 second.
  virtual void Tone(int frequency, int ticks) = 0;
};

}  // namespace tallyroot
