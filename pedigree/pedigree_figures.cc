/*
 * Subtracts the filled and missing-parent places from a generation's places, with LineCount
 * arithmetic or digit by digit from the right.
 */
#include "pedigree/pedigree_figures.h"

namespace tallyroot {

std::string LineEndedText(const GenerationFigures& figures) {
  return (LineCount::PowerOfTwo(figures.generation - 1) - (figures.lines + figures.missing_parents))
      .Decimal();
}

std::string LineEndedText(const GenerationFigures& figures, std::string_view possible) {
  const std::string filled = (figures.lines + figures.missing_parents).Decimal();
  std::string ended(possible);
  int borrow = 0;
  for (std::size_t i = 0; i < ended.size(); ++i) {
    const std::size_t at = ended.size() - 1 - i;
    // With possible 16 and filled 9, 6 - 9 leaves 7 and a borrow, then 1 - 1 leaves 0: "07",
    // stripped to "7".
    int digit =
        ended[at] - '0' - borrow - (i < filled.size() ? filled[filled.size() - 1 - i] - '0' : 0);
    borrow = digit < 0 ? 1 : 0;
    ended[at] = static_cast<char>('0' + digit + 10 * borrow);
    if (borrow == 0 && i + 1 >= filled.size()) break;
  }
  const std::size_t first = ended.find_first_not_of('0');
  return first == std::string::npos ? "0" : ended.substr(first);
}

}  // namespace tallyroot
