#include "platform/terminal/screen_painter.h"

#include <string_view>
#include <utility>

#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

// PC attribute byte.
constexpr int kForegroundMask = 0x0F;
constexpr int kBrightForeground = 0x08;
constexpr int kBackgroundShift = 4;
constexpr int kBackgroundMask = 0x07;
constexpr int kBlinkBit = 0x80;
constexpr int kBaseColours = 8;

// The PC numbers its colours blue-green-red, terminals red-green-blue. Brown
// is the terminal's normal (dim) yellow.
constexpr std::array<int, kBaseColours> kTerminalColourForPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Up to this many unchanged cells between two changed ones on a row may be
// written again rather than jumped over.
constexpr int kLongestBridge = 4;

}  // namespace

ScreenPainter::ScreenPainter(PaintCapabilities capabilities, ColourMode mode)
    : capabilities_(std::move(capabilities)), mode_(mode) {
  for (int code = 0; code < static_cast<int>(glyphs_.size()); ++code) {
    const char byte = static_cast<char>(code);
    glyphs_[code] = Utf8FromCp437(std::string_view(&byte, 1));
  }
}

ScreenPainter::Pen ScreenPainter::PenFor(std::uint8_t attribute) const {
  Pen pen;
  const int foreground = attribute & kForegroundMask;
  const int background = (attribute >> kBackgroundShift) & kBackgroundMask;
  const bool bright = (foreground & kBrightForeground) != 0;
  const int base = kTerminalColourForPc[foreground & (kBaseColours - 1)];
  switch (mode_) {
    case ColourMode::kSixteen:
      pen.foreground = bright ? base + kBaseColours : base;
      pen.background = kTerminalColourForPc[background];
      break;
    case ColourMode::kBoldForBright:
      pen.foreground = base;
      pen.background = kTerminalColourForPc[background];
      pen.bold = bright;
      break;
    case ColourMode::kNone:
      // A coloured background (a menu bar, a form) is shown reversed so that
      // it still stands out.
      pen.reverse = background != 0;
      pen.bold = bright;
      break;
  }
  pen.blink = (attribute & kBlinkBit) != 0;
  return pen;
}

// Only what differs from the pen in use is sent; an attribute can only be
// switched off by resetting them all.
void ScreenPainter::SetPen(std::uint8_t attribute, std::string& bytes) {
  if (pen_attribute_ == attribute) return;
  const Pen to = PenFor(attribute);
  if ((pen_.bold && !to.bold) || (pen_.blink && !to.blink) || (pen_.reverse && !to.reverse)) {
    bytes += capabilities_.reset;
    pen_ = Pen{};
  }
  if (to.bold && !pen_.bold) bytes += capabilities_.bold;
  if (to.blink && !pen_.blink) bytes += capabilities_.blink;
  if (to.reverse && !pen_.reverse) bytes += capabilities_.reverse;
  if (to.foreground >= 0 && to.foreground != pen_.foreground) {
    bytes += capabilities_.foreground[to.foreground];
  }
  if (to.background >= 0 && to.background != pen_.background) {
    bytes += capabilities_.background[to.background];
  }
  pen_ = to;
  pen_attribute_ = attribute;
}

void ScreenPainter::MoveTo(int row, int column, std::string& bytes) {
  if (row == at_row_ && column == at_column_) return;
  bytes += capabilities_.move(row, column);
  at_row_ = row;
  at_column_ = column;
}

void ScreenPainter::PutCell(int row, int column, const Cell& cell, const ShownScreen& shown,
                            std::string& bytes) {
  MoveTo(row, column, bytes);
  SetPen(cell.attribute, bytes);
  const bool last_column = column == shown.terminal_columns - 1;
  if (last_column && row == shown.terminal_rows - 1 && capabilities_.corner_scrolls) {
    // Without a way to stop the scroll the corner stays as it is.
    if (!capabilities_.margins_off.empty()) {
      bytes += capabilities_.margins_off;
      bytes += glyphs_[cell.code];
      bytes += capabilities_.margins_on;
    }
    at_row_ = -1;
    return;
  }
  bytes += glyphs_[cell.code];
  // At the terminal's last column the cursor waits to wrap: its place is
  // not to be relied on.
  if (last_column) {
    at_row_ = -1;
  } else {
    ++at_column_;
  }
}

// Writes the unchanged cells from the cursor up to `column` again, when they
// are in the pen in use and that costs fewer bytes than moving the cursor.
void ScreenPainter::Bridge(const ScreenCells& cells, int row, int column, std::string& bytes) {
  std::size_t length = 0;
  for (int gap = at_column_; gap < column; ++gap) {
    const Cell& cell = cells[row * kScreenColumns + gap];
    if (cell.attribute != pen_attribute_) return;
    length += glyphs_[cell.code].size();
  }
  if (length >= capabilities_.move(row, column).size()) return;
  for (int gap = at_column_; gap < column; ++gap) {
    bytes += glyphs_[cells[row * kScreenColumns + gap].code];
  }
  at_column_ = column;
}

void ScreenPainter::Paint(const ScreenCells& cells, int row, int column, ShownScreen& shown,
                          std::string& bytes) {
  // The last paint ended with the attributes reset; an unknown screen starts
  // from a reset and a cleared terminal.
  pen_ = Pen{};
  pen_attribute_ = -1;
  at_row_ = -1;
  if (!shown.valid) {
    bytes += capabilities_.reset;
    bytes += capabilities_.clear_screen;
    at_row_ = 0;
    at_column_ = 0;
  }
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const int index = r * kScreenColumns + c;
      if (shown.valid && cells[index] == shown.cells[index]) continue;
      if (r == at_row_ && at_column_ < c && c - at_column_ <= kLongestBridge) {
        Bridge(cells, r, c, bytes);
      }
      PutCell(r, c, cells[index], shown, bytes);
    }
  }
  if (pen_attribute_ >= 0) bytes += capabilities_.reset;
  MoveTo(row - 1, column - 1, bytes);
  shown.cells = cells;
  shown.valid = true;
}

}  // namespace tallyroot
