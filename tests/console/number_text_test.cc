/*
 * Checks the conversions between numbers and text: NumberText for plain output, FormatUsing for
 * output through a "#" template, and ParseNumberReply for typed input. The two larger tests walk
 * tables of cases, with a trace that names the failing row. The tables fix the edges of each
 * conversion: sign position, rounding, overflow and refusal.
 */
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tests/support/raised_error.h"

namespace tallyroot {
namespace {

using testing::RaisedError;

// A number that is not negative gets a blank where the minus would stand. The smallest 64-bit
// value is included because its magnitude has no positive counterpart in that type, so code that
// negates first would overflow.
TEST(NumberText, SignPositionThenDigits) {
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(5), " 5");
  EXPECT_EQ(NumberText(-12), "-12");
  EXPECT_EQ(NumberText(2147483647), " 2147483647");
  EXPECT_EQ(NumberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(FormatUsing, FillsTheTemplateRoundingAndMarkingOverflowWithPercent) {
  struct Case {
    double value;
    const char* number_template;
    std::string text;
  };
  // A sign takes up a "#" position, so -123 overflows "###". Overflow is judged after rounding:
  // 999.9999996 becomes 1000.000000, four digits for three positions. An overflowing number may
  // still change form: in fourteen positions the 18 digits of 2^59 stay plain, while the 19 digits
  // of 2^60 turn into the D form.
  const Case cases[] = {
      {7, "###", "  7"},
      {15, "######", "    15"},
      {50, "###.######", " 50.000000"},
      {100, "###.######", "100.000000"},
      {0.5, "###.######", "  0.500000"},
      {0.0009765625, "###.######", "  0.000977"},
      {2, "##############", "             2"},
      {12.5, "###.######", " 12.500000"},
      {0.1953125, "###.######", "  0.195313"},  // a tie goes up
      {0.1953124999, "###.######", "  0.195312"},
      {0, "###", "  0"},
      {0.5, "###", "  1"},
      {-5, "###", " -5"},
      {-0.5, "###.######", " -0.500000"},
      {-0.5, "#.##", "-.50"},                       // no free position for the 0
      {999.9999996, "###.######", "%1000.000000"},  // the carry widens it
      {1234567, "######", "%1234567"},
      {-123, "###", "%-123"},
      {140737488355328.0, "##############", "%140737488355328"},  // 2^47
      // Beyond 16 digits a double shows its 16 significant digits and zeros.
      {576460752303423488.0, "##############", "%576460752303423500"},      // 2^59
      {1152921504606846976.0, "##############", "%1.152921504606847D+18"},  // 2^60
      {9223372036854775808.0, "##############", "%9.223372036854776D+18"},  // 2^63
      {9223372036854775808.0, "########################", "     9223372036854776000"},
      {18014398509481984.0, "#################", "18014398509481980"},  // 2^54
      {100000, "#", "%1D+05"},
      {1e10, ".#######################", "%1D+10"},
      {-100000, "#", "%-1D+05"},
      {0.1, "########################", "                       0"},
  };
  for (const Case& c : cases) {
    // std::to_string keeps six decimals, so 0.1953125 and 0.1953124999 can look alike in the
    // trace; the expected text tells them apart.
    SCOPED_TRACE(std::to_string(c.value) + " in " + c.number_template);
    EXPECT_EQ(FormatUsing(c.number_template, c.value), c.text);
  }
}

TEST(FormatUsing, RefusesTemplatesWiderThan24) {
  // The point counts towards the width: the second template has 24 "#" signs and is refused
  // because of the point.
  for (const char* number_template : {"#########################", "###########.#############"}) {
    SCOPED_TRACE(number_template);
    EXPECT_EQ(RaisedError([&] { FormatUsing(number_template, 1); }), 5);
  }
}

TEST(ParseNumberReply, ReadsOneNumberOrNothing) {
  struct Case {
    const char* reply;
    std::optional<std::int32_t> value;
  };
  // Ties go to the even neighbour (12.5 to 12, 13.5 to 14), and the range applies to the rounded
  // value. So 2147483647.4 is accepted, 2147483647.5 is not, and -2147483648.5 rounds back into
  // range. A blank reply is the value 0, not a missing one.
  const Case cases[] = {
      {"", 0},
      {"   ", 0},
      {" 42 ", 42},
      {"-7", -7},
      {"+7", 7},
      {"12.5", 12},
      {"13.5", 14},
      {"-2.5", -2},
      {"2.5000001", 3},
      {".5", 0},
      {".51", 1},
      {"5.", 5},
      {"1.5E3", 1500},
      {"25d-1", 2},  // 2.5, a tie to the even 2
      {"1E-400", 0},
      {"0E999999999999", 0},
      {"2147483647", 2147483647},
      {"2147483647.4", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"-2147483648.5", std::numeric_limits<std::int32_t>::min()},
      {"&HFF", 255},
      {"&hff", 255},
      {"&O17", 15},
      {"-&H10", -16},
      {"&H7FFFFFFF", 2147483647},
      {"2147483648", std::nullopt},
      {"2147483647.5", std::nullopt},
      {"1E10", std::nullopt},
      {"&H80000000", std::nullopt},
      {"abc", std::nullopt},
      {"1,2", std::nullopt},
      {"12x", std::nullopt},
      {"1 2", std::nullopt},
      {"1E", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"&H", std::nullopt},
      {"&HG", std::nullopt},
      {"&O8", std::nullopt},
      {"&X1", std::nullopt},
      {"1..2", std::nullopt},
  };
  for (const Case& c : cases) {
    // The quotes make empty and blank replies visible in the trace.
    SCOPED_TRACE(std::string("\"") + c.reply + "\"");
    EXPECT_EQ(ParseNumberReply(c.reply), c.value);
  }
}

}  // namespace
}  // namespace tallyroot
