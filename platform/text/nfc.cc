#include "platform/text/nfc.h"

#include <utf8proc.h>

#include <cstdlib>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

std::string NormalizeNfc(std::string_view utf8) {
  utf8proc_uint8_t* normal = nullptr;
  const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
  const utf8proc_ssize_t size =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                   static_cast<utf8proc_ssize_t>(utf8.size()), &normal, options);
  // Only text that is not valid UTF-8, or no memory, makes it refuse; the
  // text then stays as it is.
  if (size < 0) return std::string(utf8);
  std::string result(reinterpret_cast<const char*>(normal), static_cast<std::size_t>(size));
  std::free(normal);
  return result;
}

}  // namespace tallyroot
