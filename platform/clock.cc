/*
 * Splits the current time into a local date.
 */
#include "platform/clock.h"

#include <time.h>

namespace tallyroot {

CalendarDate Today() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  constexpr int kTmYearBase = 1900;
  // tm_mon counts from 0, so 11 becomes 12.
  return {local.tm_year + kTmYearBase, local.tm_mon + 1, local.tm_mday};
}

}  // namespace tallyroot
