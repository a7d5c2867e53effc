/*
 * Reads a delay setting strictly: the whole text must be one non-negative decimal int, or the
 * default applies.
 */
#include "platform/terminal/escape_delay.h"

#include <charconv>
#include <cstring>

namespace tallyroot {

int EscapeDelayMilliseconds(const char* setting) {
  if (setting == nullptr) return kDefaultEscapeDelayMilliseconds;
  const char* end = setting + std::strlen(setting);
  int milliseconds = 0;
  const auto [stop, error] = std::from_chars(setting, end, milliseconds);
  // For "50ms" from_chars reads 50 without error but stops at "m", so only the stop check rejects
  // it; "0" passes.
  if (setting == end || error != std::errc() || stop != end || milliseconds < 0) {
    return kDefaultEscapeDelayMilliseconds;
  }
  return milliseconds;
}

}  // namespace tallyroot
