#include "app/backdrop.h"

#include <array>
#include <string>

#include "app/trademark_notice.h"

namespace tallyroot {

namespace {

constexpr char kShade = static_cast<char>(178);
constexpr int kShadedLines = 24;
constexpr int kBottomRow = 25;
constexpr int kNoticeFirstRow = 20;
// Each notice line starts where it stands centred.
constexpr std::array<int, 3> kNoticeColumns = {12, 21, 16};

}  // namespace

void DrawBackdrop(Console& console) {
  Locate(console, 1, 1);
  SetColor(console, 7, 0);
  // The line end after the 24th line scrolls the text area up by one, which
  // leaves row 24 blank.
  const std::string shading(kScreenColumns, kShade);
  for (int line = 0; line < kShadedLines; ++line) PrintText(console, kToScreen, shading, true);
  Locate(console, kBottomRow, 1);
  PrintText(console, kToScreen, std::string(kScreenColumns, ' '), false);

  SetColor(console, 14, 0);
  Locate(console, 6, 28);
  PrintText(console, kToScreen, " * Tallyroot * ", true);
  Locate(console, 7, 31);
  PrintText(console, kToScreen, " *     for     * ", true);
  Locate(console, 8, 25);
  PrintText(console, kToScreen, " Stemhold (tm) ", true);
  for (std::size_t line = 0; line < kTrademarkNotice.size(); ++line) {
    Locate(console, kNoticeFirstRow + static_cast<int>(line), kNoticeColumns[line]);
    PrintText(console, kToScreen, kTrademarkNotice[line], false);
  }
  SetColor(console, 7, 0);
}

}  // namespace tallyroot
