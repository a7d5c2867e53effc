/*
 * Runs ReadDecimal over a table of texts, each with the 32-bit integer it must give. Reading never
 * fails: text without a usable number gives 0, and a number out of range gives the nearest limit.
 */
#include "dates/decimal_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace tallyroot {
namespace {

struct Reading {
  std::string text;
  std::int32_t value;
};

TEST(ReadDecimalTest, SkipsBlanksRoundsHalvesToEvenAndStaysWithin32Bits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Rounding comes after the exponent is applied: "25d-1" is 2.5 and gives 2, while "15D-1" is 1.5
  // and also gives 2. 2147483648 is one above kMax and stays at kMax. The twenty-digit exponents
  // must not overflow while being read, and zero stays zero under a huge one.
  const Reading cases[] = {
      {"1234", 1234},
      {"  \t\r\n 12 \t3\n4  ", 1234},  // skipped characters also between digits
      {"0000001234", 1234},
      {"-17", -17},
      {"+ 17", 17},
      {"- 1 7", -17},
      {"5TH", 5},  // stops at a character that cannot continue
      {std::string("12\0"
                   "34",
                   5),
       12},  // a zero byte ends the number
      {"12-3", 12},
      {"1.2.3", 1},
      {"", 0},
      {"   ", 0},
      {"ABC", 0},
      {"E5", 0},
      {"-", 0},
      {".", 0},
      {"+-5", 0},
      {"2.5", 2},  // halves to the even neighbour
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"0.5", 0},
      {"1.5", 2},
      {"2.5000001", 3},
      {"2.4999999", 2},
      {".75", 1},
      {"0.04", 0},
      {"1E3", 1000},
      {"1e3", 1000},
      {"15D-1", 2},  // 1.5
      {"25d-1", 2},
      {"1.5E+2", 150},
      {"12E", 12},  // an exponent letter without digits adds nothing
      {"12E-", 12},
      {"1 E 2", 100},
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"-2147483648", kMin},
      {"-2147483649", kMin},
      {"99999999999999999999", kMax},
      {"1E99999999999999999999", kMax},
      {"1E-99999999999999999999", 0},
      {"0E99999999", 0},
      {"-0", 0},
  };
  for (const Reading& reading : cases) {
    // The quotes make leading and trailing blanks visible in a failure message.
    EXPECT_EQ(ReadDecimal(reading.text), reading.value) << '"' << reading.text << '"';
  }
}

}  // namespace
}  // namespace tallyroot
