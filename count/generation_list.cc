#include "count/generation_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "console/number_text.h"

namespace tallyroot {

namespace {

// The longest entry: "-32768 " CR LF.
constexpr std::size_t kLongestEntry = 9;
constexpr std::string_view kEntryEnd = " \r\n";

}  // namespace

// The list number's plain number text with its sign blank turned into "0".
std::string GenerationListName(std::string_view folder, int number) {
  std::string digits = NumberText(number);
  digits.front() = '0';
  return std::string(folder) + "TR" + digits + ".LST";
}

// Made here rather than through PrintNumber, which builds the text and a
// writer for every entry: the walk writes one entry per line of descent. The
// bytes are those PrintNumber gives on a file channel, which has no fit rule,
// so the console takes no part.
void WriteListEntry(FileChannel& list, std::int16_t rin) {
  char entry[kLongestEntry];
  entry[0] = rin < 0 ? '-' : ' ';
  const auto magnitude = static_cast<std::uint16_t>(rin < 0 ? -rin : rin);
  char* end = std::to_chars(entry + 1, entry + sizeof entry, magnitude).ptr;
  end = std::copy(kEntryEnd.begin(), kEntryEnd.end(), end);
  list.file.Write(std::string_view(entry, static_cast<std::size_t>(end - entry)));
  list.column = 0;
}

// The lines are the walk's own, so a line holds blanks, an optional sign,
// digits and blanks; a line without digits reads as 0, which no entry is.
bool ReadListEntry(TextFileReader& list, std::int32_t& rin) {
  std::string_view line;
  if (!list.ReadLine(line)) return false;
  const std::size_t first = line.find_first_not_of(' ');
  rin = 0;
  if (first != std::string_view::npos)
    std::from_chars(line.data() + first, line.data() + line.size(), rin);
  return true;
}

}  // namespace tallyroot
