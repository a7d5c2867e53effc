/*
 * Checks line counts and the texts made from them where values pass 64 bits. The first two tests
 * cover arithmetic, order and rounded ratios, and the last applies the counts to the figures of a
 * generation, which must give the same text by two routes.
 */
#include "pedigree/line_count.h"

#include <gtest/gtest.h>

#include "pedigree/pedigree_figures.h"

namespace tallyroot {
namespace {

TEST(LineCount, AddsAndSubtractsExactlyAcrossSixtyFourBits) {
  const LineCount most = UINT64_MAX;
  EXPECT_EQ((most + 1).Decimal(), "18446744073709551616");
  EXPECT_EQ(most + 1, LineCount::PowerOfTwo(64));
  // Going past 64 bits and back must give the same value in the same small form, as IsSmall checks
  // below.
  EXPECT_EQ((most + 1) - 1, most);
  LineCount sum = most;
  sum += std::uint64_t{2};
  EXPECT_EQ(sum.Decimal(), "18446744073709551617");
  EXPECT_TRUE(((most + 1) - 1).IsSmall());
  EXPECT_EQ((LineCount::PowerOfTwo(100) - 5'000'000'000).Decimal(),
            "1267650600228229401491703205376");
  EXPECT_EQ((LineCount::PowerOfTwo(3) - 8).Decimal(), "0");
  EXPECT_EQ(LineCount::PowerOfTwo(64).Times(3).Decimal(), "55340232221128654848");
  EXPECT_LT(most, LineCount::PowerOfTwo(64));
  EXPECT_GT(LineCount::PowerOfTwo(96), LineCount::PowerOfTwo(64).Times(7));
  EXPECT_DOUBLE_EQ(LineCount::PowerOfTwo(100).Approximate(), 0x1p100);
}

TEST(LineCount, RatiosRoundHalvesUpAtAnySize) {
  EXPECT_EQ(RatioText(1, 3, 6), "0.333333");
  EXPECT_EQ(RatioText(2, 3, 6), "0.666667");
  // 1/8 is 0.125, an exact half at two decimals, so it shows the rounding direction.
  EXPECT_EQ(RatioText(1, 8, 2), "0.13");
  // A zero denominator gives zero.
  EXPECT_EQ(RatioText(5, 0, 6), "0.000000");
  // Past 64 bits the same digits as the small numbers they are multiples of.
  const LineCount big = LineCount::PowerOfTwo(90);
  EXPECT_EQ(RatioText(big.Times(2), big.Times(3), 6), "0.666667");
  EXPECT_EQ(RatioText(big, big.Times(8), 2), "0.13");
  EXPECT_EQ(RatioText(big - 1, big, 6), "1.000000");
}

// The places ended below, worked out from the possible ancestors' digits
// as a row holds them: borrows across many digits, nothing ended, all
// ended, and counts past 64 bits.
TEST(LineEnded, FromThePossibleDigitsAsFromTheCounts) {
  const struct {
    std::int32_t generation;
    LineCount lines;
    LineCount missing;
    const char* ended;
  } cases[] = {
      {2, 2, 0, "0"},
      {2, 0, 0, "2"},
      {11, 1000, 23, "1"},
      {11, 999, 0, "25"},
      {21, 1, 0, "1048575"},
      {65, UINT64_MAX, 1, "0"},
      {100, LineCount::PowerOfTwo(64), 0, "633825300095667956674642051072"},
  };
  // Generation g has 2^(g-1) places, and those neither filled nor missing a parent have ended: in
  // generation 11, 1024 - 1000 - 23 leaves 1.
  for (const auto& row : cases) {
    GenerationFigures figures;
    figures.generation = row.generation;
    figures.lines = row.lines;
    figures.missing_parents = row.missing;
    SCOPED_TRACE(row.generation);
    EXPECT_EQ(LineEndedText(figures), row.ended);
    // The second form takes the possible places as decimal text and must agree with the first.
    EXPECT_EQ(LineEndedText(figures, LineCount::PowerOfTwo(row.generation - 1).Decimal()),
              row.ended);
  }
}

}  // namespace
}  // namespace tallyroot
