#include "count/generation_list.h"

#include <charconv>

#include "console/number_text.h"

namespace tallyroot {

// The list number's plain number text with its sign blank turned into "0".
std::string GenerationListName(std::string_view folder, int number) {
  std::string digits = NumberText(number);
  digits.front() = '0';
  return std::string(folder) + "TR" + digits + ".LST";
}

void WriteListEntry(Console& console, FileChannel& list, std::int16_t rin) {
  PrintNumber(console, ToFile(list), rin, true);
}

// The lines are the walk's own, so a line holds blanks, an optional sign,
// digits and blanks; a line without digits reads as 0, which no entry is.
bool ReadListEntry(TextFileReader& list, std::int32_t& rin) {
  std::string line;
  if (!list.ReadLine(line)) return false;
  const std::size_t first = line.find_first_not_of(' ');
  rin = 0;
  if (first != std::string::npos)
    std::from_chars(line.data() + first, line.data() + line.size(), rin);
  return true;
}

}  // namespace tallyroot
