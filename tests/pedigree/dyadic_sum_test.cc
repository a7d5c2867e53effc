#include "pedigree/dyadic_sum.h"

#include <gtest/gtest.h>

namespace tallyroot {
namespace {

DyadicSum Sum(std::initializer_list<std::pair<std::uint32_t, int>> terms) {
  DyadicSum sum;
  for (const auto& [value, exponent] : terms) sum.Add(value, exponent);
  return sum;
}

TEST(DyadicSum, FixedRoundsToTheNearestWithHalvesUp) {
  const struct {
    DyadicSum sum;
    const char* fixed;
  } cases[] = {
      {Sum({}), "0.000000"},
      {Sum({{2, 1}, {4, 2}, {8, 3}}), "3.000000"},
      {Sum({{1, 1}, {1, 4}}), "0.562500"},
      // 2^-21 is 0.000000476..., 2^-20 is 0.00000095...
      {Sum({{1, 21}}), "0.000000"},
      {Sum({{1, 20}}), "0.000001"},
      // 1 - 2^-59, which a double would also round, carried to the whole.
      {Sum({{0xFFFF'FFFFU, 32}, {0x7FF'FFFF, 59}}), "1.000000"},
      {Sum({{5, 0}, {0xFFFF'FFFFU, 1}}), "2147483652.500000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.sum.Fixed(6), c.fixed);
}

TEST(DyadicSum, HalvingShiftsEveryBitAcrossWordsAndOutOfTheWholePart) {
  EXPECT_EQ(Sum({{3, 0}}).Halved(), Sum({{3, 1}}));
  // A low bit of each word moves to the top of the next; the last one
  // spills into a new word.
  EXPECT_EQ(Sum({{1, 0}, {1, 32}, {1, 64}}).Halved(), Sum({{1, 1}, {1, 33}, {1, 65}}));
  // Zeros above a deep first term stay exact.
  EXPECT_EQ(Sum({{5, 200}}).Halved(), Sum({{5, 201}}));
  EXPECT_EQ(Sum({}).Halved(), Sum({}));
  // A line of a thousand generations: (1 + sum) / 2 each step.
  DyadicSum line;
  DyadicSum added;
  for (int g = 1; g <= 1000; ++g) {
    line = line.Halved();
    line.Add(1, 1);
    added.Add(1, g);
  }
  EXPECT_EQ(line, added);
  EXPECT_EQ(line.Fixed(6), "1.000000");
}

TEST(DyadicSum, SignificantDigitsAreExactForDeepTerms) {
  EXPECT_EQ(Sum({{1, 2}}).Significant(15), "0.25");
  EXPECT_EQ(Sum({{3, 0}, {1, 3}}).Significant(15), "3.125");
  EXPECT_EQ(Sum({{1, 1}, {1, 3}, {1, 5}, {1, 7}}).Significant(3), "0.664");
  // From 0.000001 on the digits are written out, below it scientifically.
  EXPECT_EQ(Sum({{1, 19}}).Significant(15), "0.0000019073486328125");
  EXPECT_EQ(Sum({{1, 20}}).Significant(15), "9.5367431640625e-07");
  EXPECT_EQ(Sum({{1, 23}}).Significant(15), "1.19209289550781e-07");
  EXPECT_EQ(Sum({{1, 100}}).Significant(15), "7.88860905221012e-31");
  // Rounding up may carry into a new leading digit.
  EXPECT_EQ(Sum({{1, 0}, {0xFFFF'FFFFU, 32}}).Significant(5), "2");
  EXPECT_EQ(Sum({}).Significant(15), "0");
}

TEST(DyadicSum, ComparesExactlyEvenWhereDoublesTie) {
  EXPECT_LT(Sum({{1, 1}}), Sum({{1, 1}, {1, 200}}));
  EXPECT_EQ(Sum({{2, 3}}), Sum({{1, 2}}));
  EXPECT_EQ(Sum({{1, 1}, {1, 1}}), Sum({{1, 0}}));
  EXPECT_GT(Sum({{1, 0}}), Sum({{0xFFFF'FFFFU, 32}}));
}

}  // namespace
}  // namespace tallyroot
