/*
 * Pins the four bytes that ParseDateText gives for each form of date text, and the texts it must
 * refuse with std::invalid_argument. Both tests loop over a table and print the text that failed.
 */
#include "tools/date_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tallyroot {
namespace {

struct DateCase {
  std::string text;
  PackedDate date;
};

// Some entries belong together: 1750/51 and 1750/1751 must give the same bytes, and words are
// accepted in small letters as well as capitals.
TEST(ParseDateTextTest, ReadableDatesGiveTheirBytes) {
  const DateCase cases[] = {
      {"", {0, 0, 0, 0}},
      {"5 MAR 1850", {0x73, 0xA1, 0x96, 0x00}},
      {"abt 5 mar 1850", {0x73, 0xA1, 0x95, 0x00}},
      {"BEF DEC 1900", {0x76, 0xC6, 0x00, 0x00}},
      {"AFT 1820", {0x71, 0xC0, 0x03, 0x00}},
      {"10 FEB 1750/51", {0x6D, 0x61, 0x2A, 0x01}},
      {"10 FEB 1750/1751", {0x6D, 0x61, 0x2A, 0x01}},
      {"1799/00", {0x70, 0x70, 0x02, 0x01}},  // the next year ending in 00
      {"12 JUN", {0x00, 0x03, 0x32, 0x00}},
      {"12 1850", {0x73, 0xA0, 0x32, 0x00}},
      {"1850", {0x73, 0xA0, 0x02, 0x00}},
      {"31 DEC 4095", {0xFF, 0xF6, 0x7E, 0x00}},
      {"SEE NOTES", {0x00, 0x06, 0x82, 0x00}},
      {"submitted", {0x00, 0x07, 0x02, 0x00}},
      {"DNS/CAN", {0x00, 0x0A, 0x82, 0x00}},
      {"DNS", {0x00, 0x0B, 0x02, 0x00}},
      {"CHILD", {0x00, 0x0C, 0x02, 0x00}},
      {"bytes 7c FC 8E 09", {0x7C, 0xFC, 0x8E, 0x09}},
  };
  for (const DateCase& date : cases) {
    EXPECT_EQ(ParseDateText(date.text), date.date) << date.text;
  }
}

TEST(ParseDateTextTest, RefusesWhatItCannotStore) {
  // Several texts sit just past an accepted one: 4096 follows 4095, and 1850/1850 repeats the year
  // where 1750/1751 moves on by one.
  for (const char* text : {"0 MAR 1850", "32 MAR 1850", "5 MAR 4096", "5 MAR 0", "1850/1850",
                           "1850/2106", "5 MAR APR 1850", "1 2 3", "MAR 5 1850 1", "SOON",
                           "bytes 00 00 00", "bytes 000 00 00 00", "bytes 00 00 00 0G"}) {
    EXPECT_THROW(ParseDateText(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace tallyroot
