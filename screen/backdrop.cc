#include "screen/backdrop.h"

#include <array>
#include <string>
#include <string_view>

#include "console/screen_conventions.h"
#include "screen/trademark_notice.h"

namespace tallyroot {

namespace {

constexpr char kShade = static_cast<char>(178);
constexpr int kShadedLines = 24;
constexpr int kBottomRow = 25;
constexpr ColourPair kTitleColours{14, 0};

struct PlacedLine {
  int row;
  int column;
  std::string_view text;
};

// Each title line is followed by a line end; the notice lines are not.
constexpr std::array<PlacedLine, 3> kTitleLines = {{
    {6, 28, " * Tallyroot * "},
    {7, 31, " *     for     * "},
    {8, 25, " Stemhold (tm) "},
}};
constexpr int kNoticeFirstRow = 20;
// Each notice line starts where it stands centred.
constexpr std::array<int, 3> kNoticeColumns = {12, 21, 16};

}  // namespace

void DrawBackdrop(Console& console) {
  Locate(console, 1, 1);
  SetColor(console, kBackdropColours);
  // The line end after the 24th line scrolls the text area up by one, which
  // leaves row 24 blank.
  const std::string shading(kScreenColumns, kShade);
  for (int line = 0; line < kShadedLines; ++line) PrintText(console, kToScreen, shading, true);
  Locate(console, kBottomRow, 1);
  PrintText(console, kToScreen, std::string(kScreenColumns, ' '), false);

  SetColor(console, kTitleColours);
  for (const PlacedLine& line : kTitleLines) {
    Locate(console, line.row, line.column);
    PrintText(console, kToScreen, line.text, true);
  }
  for (std::size_t line = 0; line < kTrademarkNotice.size(); ++line) {
    Locate(console, kNoticeFirstRow + static_cast<int>(line), kNoticeColumns[line]);
    PrintText(console, kToScreen, kTrademarkNotice[line], false);
  }
  SetColor(console, kBackdropColours);
}

}  // namespace tallyroot
