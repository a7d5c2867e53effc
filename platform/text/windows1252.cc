#include "platform/text/windows1252.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// What iconv_open gives when it cannot convert: (iconv_t)-1, told apart as a number.
bool Failed(iconv_t conversion) { return reinterpret_cast<std::intptr_t>(conversion) == -1; }

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// Three UTF-8 bytes is the most any Windows-1252 byte needs (the euro sign).
constexpr std::size_t kWidest = 3;

// One conversion for the program's life: opening one costs more than
// converting a name.
iconv_t Conversion() {
  static const iconv_t conversion = iconv_open("UTF-8", "WINDOWS-1252");
  if (Failed(conversion)) {
    RaiseError(kPathFileAccessError, {}, "no Windows-1252 conversion on this system");
  }
  return conversion;
}

}  // namespace

bool Windows1252Unassigned(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

void AppendUtf8FromWindows1252(std::string_view text, std::string& utf8) {
  const iconv_t conversion = Conversion();
  const std::size_t start = utf8.size();
  utf8.resize(start + text.size() * kWidest);
  char* in = const_cast<char*>(text.data());
  std::size_t left = text.size();
  char* out = utf8.data() + start;
  std::size_t room = text.size() * kWidest;
  while (left > 0) {
    if (iconv(conversion, &in, &left, &out, &room) != static_cast<std::size_t>(-1)) break;
    // Only an unassigned byte stops a conversion of single bytes.
    for (const char replacement : kReplacement) *out++ = replacement;
    room -= kReplacement.size();
    ++in;
    --left;
  }
  utf8.resize(static_cast<std::size_t>(out - utf8.data()));
}

}  // namespace tallyroot
