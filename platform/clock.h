#pragma once

namespace tallyroot {

struct CalendarDate {
  int year = 1980;
  int month = 1;
  int day = 1;
};

// Today's date from the host's clock, in local time.
CalendarDate Today();

}  // namespace tallyroot
