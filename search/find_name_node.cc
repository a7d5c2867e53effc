#include "search/find_name_node.h"

#include <string>

#include "console/screen_conventions.h"
#include "database/name_dictionary.h"

namespace tallyroot {

namespace {

constexpr const char* kNotFoundMessage = "Name not found in NAME2.DAT.  Hit <Enter>";
// Wider than the message, so that it is erased whatever stood there.
constexpr int kEraseWidth = 60;

}  // namespace

std::int16_t FindNameNode(Console& console, std::string_view folder, std::string_view text) {
  const std::int16_t node = SearchNameDictionary(folder, text);
  if (node != 0) return node;
  Locate(console, kMessageRow, 1);
  PrintText(console, kToScreen, kNotFoundMessage, false);
  WaitKey(console);
  Locate(console, kMessageRow, 1);
  PrintText(console, kToScreen, std::string(kEraseWidth, ' '), false);
  return 0;
}

}  // namespace tallyroot
