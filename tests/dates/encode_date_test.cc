#include "dates/encode_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/decode_date.h"

namespace tallyroot {
namespace {

struct Encoding {
  std::string text;
  PackedDate date;
  std::string decoded;
};

void ExpectEncodings(const std::vector<Encoding>& cases) {
  for (const Encoding& encoding : cases) {
    const PackedDate date = EncodeDate(encoding.text);
    EXPECT_EQ(date, encoding.date) << '"' << encoding.text << '"';
    EXPECT_EQ(DecodeDate(date), encoding.decoded) << '"' << encoding.text << '"';
  }
}

TEST(EncodeDateTest, TakesDayMonthYearAndQualifierApart) {
  ExpectEncodings({
      {"5 MAR 1850", {0x73, 0xA1, 0x96, 0x00}, " 5 Mar 1850"},
      {"abt 12 jun 1901", {0x76, 0xD3, 0x31, 0x00}, "ABT  12 Jun 1901"},
      {"BEF 1 DEC 1900", {0x76, 0xC6, 0x04, 0x00}, "BEF  1 Dec 1900"},
      {"10 FEB 1750/51", {0x6D, 0x61, 0x2A, 0x00}, " 10 Feb 1750"},  // second year dropped
      {"7 AFT 1820", {0x71, 0xC0, 0x1F, 0x00}, "AFT  7  1820"},
      {"0 SEE NOTE", {0x00, 0x06, 0x82, 0x00}, "SEE NOTES"},
      {"45 JAN 1800", {0x70, 0x80, 0x82, 0x00}, "Jan 1800"},   // day too wide: 0
      {"1 JANUARY 5000", {0x00, 0x00, 0x86, 0x00}, " 1 Jan"},  // year too wide: 0
      {"5MAR 1850", {0x73, 0xA1, 0x96, 0x00}, " 5 Mar 1850"},
      {"5 mar 1850", {0x73, 0xA1, 0x96, 0x00}, " 5 Mar 1850"},
      // Month words go by the table's order, not the text's, also inside words.
      {"12 MAY MARCH 1850", {0x73, 0xA1, 0xB2, 0x00}, " 12 Mar 1850"},
      {"12 DECEASED 1850", {0x73, 0xA6, 0x32, 0x00}, " 12 Dec 1850"},
      {"5 SEENOTE", {0x00, 0x06, 0x96, 0x00}, "SEE NOTES"},
      {"ABT 5 MAR", {0x00, 0x01, 0x95, 0x00}, " 5 Mar"},  // qualifier kept, not shown
      {"1850 ABT", {0x00, 0x00, 0x01, 0x00}, ""},         // 1850 is the day
      {"5 MAR 1850 1900", {0x73, 0xA1, 0x96, 0x00}, " 5 Mar 1850"},
      {"31 DEC 4095", {0xFF, 0xF6, 0x7E, 0x00}, " 31 Dec 4095"},
      {"32 DEC 4096", {0x00, 0x06, 0x02, 0x00}, "Dec"},
      {"2.5 MAR 1850.5", {0x73, 0xA1, 0x8A, 0x00}, " 2 Mar 1850"},  // halves to even
  });
}

// The texts that have no blank at or after their first digit, or no digit.
TEST(EncodeDateTest, ChoosesDayOrYearForALoneNumber) {
  ExpectEncodings({
      {"1850", {0x73, 0xA0, 0x02, 0x00}, " 1850"},
      {"1850/51", {0x73, 0xA0, 0x02, 0x00}, " 1850"},
      {"MAR 1850", {0x73, 0xA1, 0x82, 0x00}, "Mar 1850"},
      {"ABT 1850", {0x73, 0xA0, 0x01, 0x00}, "ABT  1850"},
      {"MAR 5", {0x00, 0x51, 0x82, 0x00}, "Mar 5"},  // a month word makes it a year
      {"12", {0x00, 0x00, 0x32, 0x00}, " 12 "},
      {"31", {0x00, 0x00, 0x7E, 0x00}, " 31 "},
      {"32", {0x02, 0x00, 0x02, 0x00}, " 32"},
      {"40000", {0x00, 0x00, 0x02, 0x00}, ""},  // too wide for a year: 0
      {"SEE NOTE", {0x00, 0x06, 0x82, 0x00}, "SEE NOTES"},
      {"abt", {0x00, 0x00, 0x01, 0x00}, ""},
      {"DEC", {0x00, 0x06, 0x02, 0x00}, "Dec"},
      {"UNKNOWN", {0x00, 0x00, 0x02, 0x00}, ""},
  });
}

TEST(EncodeDateTest, ValuesBeyondSixteenBitsStoreZero) {
  ExpectEncodings({
      {"40000 MAR 1850", {0x73, 0xA1, 0x82, 0x00}, "Mar 1850"},
      {"5 MAR 40000", {0x00, 0x01, 0x96, 0x00}, " 5 Mar"},
      {"5 MAR 99999999999", {0x00, 0x01, 0x96, 0x00}, " 5 Mar"},
  });
}

TEST(BitsToWordTest, PadsOnTheLeftAndKeepsTheLastSixteen) {
  EXPECT_EQ(BitsToWord(""), 0);
  EXPECT_EQ(BitsToWord("1"), 1);
  EXPECT_EQ(BitsToWord("01110011"), 0x73);
  EXPECT_EQ(BitsToWord("11111111"), 255);
  EXPECT_EQ(BitsToWord("1111111111111111"), -1);
  EXPECT_EQ(BitsToWord("1000000000000000"), -32768);
  EXPECT_EQ(BitsToWord("01000000000000000"), -32768);
  EXPECT_EQ(BitsToWord("0x1"), 1);  // only "1" is a set bit
}

}  // namespace
}  // namespace tallyroot
