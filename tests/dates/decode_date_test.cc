/*
 * Checks how a packed four-byte date becomes display text, then the two helpers beneath that: the
 * table of month and status words, and the conversion between numbers and strings of binary
 * digits. The first three bytes are read as one row of bits cut into year, month or status, day
 * and qualifier; the fourth is an offset to a second year.
 */
#include "dates/decode_date.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyroot {
namespace {

struct Decoding {
  PackedDate date;
  std::string text;
};

TEST(DecodeDateTest, GivesTheDisplayText) {
  // 0x73 0xA1 0x96 splits into 12, 5, 5 and 2 bits: 011100111010 = 1850, 00011 = 3 (Mar), 00101 =
  // 5, 10 = 2 (no prefix). Byte four is added to the year: 4095 + 255 = 4350.
  const Decoding cases[] = {
      {{0x73, 0xA1, 0x96, 0x00}, " 5 Mar 1850"},
      {{0x73, 0xA1, 0x95, 0x00}, "ABT  5 Mar 1850"},
      {{0x76, 0xC6, 0x00, 0x00}, "BEF Dec 1900"},
      {{0x71, 0xC0, 0x03, 0x00}, "AFT  1820"},
      {{0x6D, 0x61, 0x2A, 0x01}, " 10 Feb 1750/ 1751"},
      {{0x00, 0x03, 0x31, 0x00}, " 12 Jun"},  // no prefix without a year
      {{0x76, 0xD7, 0x1D, 0x00}, "SUBMITTED"},
      {{0x74, 0xA6, 0x82, 0x00}, "SEE NOTES"},
      {{0x7C, 0xFC, 0x8E, 0x00}, ""},  // code 25: nothing, not even the year
      {{0x00, 0x00, 0x00, 0x00}, ""},
      {{0x00, 0x00, 0x02, 0x00}, ""},
      {{0x00, 0x00, 0x01, 0x00}, ""},
      {{0x00, 0x00, 0x30, 0x00}, " 12 "},  // day only: blanks at both ends
      {{0x00, 0x00, 0x00, 0x03}, "/ 3"},   // second year without a year
      {{0xFF, 0xF6, 0x7E, 0xFF}, " 31 Dec 4095/ 4350"},
      {{0x00, 0x0C, 0x7F, 0xFF}, "CHILD"},  // status hides day, qualifier, second year
      {{0xFF, 0xFF, 0xFF, 0xFF}, ""},       // code 31
  };
  for (const Decoding& decoding : cases) {
    // The bytes are widened to int because a stream would print them as characters.
    EXPECT_EQ(DecodeDate(decoding.date), decoding.text)
        << std::hex << int{decoding.date[0]} << ' ' << int{decoding.date[1]} << ' '
        << int{decoding.date[2]} << ' ' << int{decoding.date[3]};
  }
}

TEST(MonthOrStatusTextTest, CoversTheTableAndNothingElse) {
  // The index is the code: 1-12 are months, 13-24 status words, and 0 and 25 are empty. The loop
  // bound must match the array's length.
  const std::string expected[] = {
      "",          "Jan",     "Feb",       "Mar",       "Apr",       "May",       "Jun",
      "Jul",       "Aug",     "Sep",       "Oct",       "Nov",       "Dec",       "SEE NOTES",
      "SUBMITTED", "CLEARED", "UNCLEARED", "COMPLETED", "CANCELLED", "STILLBORN", "INFANT",
      "DNS/CAN",   "DNS",     "BIC",       "CHILD",     ""};
  for (int code = 0; code <= 25; ++code) EXPECT_EQ(MonthOrStatusText(code), expected[code]) << code;
  EXPECT_EQ(MonthOrStatusText(-1), "");
  EXPECT_EQ(MonthOrStatusText(31), "");
}

// The eight weights total 255, so 300 fits them all and leaves 45 over, while -1 fits none.
// BitsToValue is not tied to eight digits: it also takes the 5-bit and 12-bit pieces of a date.
TEST(BitsTest, ByteToBitsAndBackAgree) {
  EXPECT_EQ(ByteToBits(0), "00000000");
  EXPECT_EQ(ByteToBits(0x96), "10010110");
  EXPECT_EQ(ByteToBits(255), "11111111");
  EXPECT_EQ(ByteToBits(300), "11111111");  // the weights are subtracted while they fit
  EXPECT_EQ(ByteToBits(-1), "00000000");
  for (int value = 0; value <= 255; ++value) EXPECT_EQ(BitsToValue(ByteToBits(value)), value);
  EXPECT_EQ(BitsToValue("10"), 2);
  EXPECT_EQ(BitsToValue("11111"), 31);
  EXPECT_EQ(BitsToValue("011100111010"), 1850);
}

}  // namespace
}  // namespace tallyroot
