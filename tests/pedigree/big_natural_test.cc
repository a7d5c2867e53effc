/*
 * Builds Sosa numbers by repeated ParentPlace steps and compares their decimal text and order with
 * known powers of two, on both sides of 32 and 64 bits.
 */
#include "pedigree/big_natural.h"

#include <gtest/gtest.h>

namespace tallyroot {
namespace {

// The Sosa number reached by always following the father `steps` times.
BigNatural FathersLine(int steps, unsigned last_bit = 0) {
  // A step turns n into 2n plus the bit, so the result is 2^steps + last_bit: 64 steps ending in 1
  // give 2^64 + 1.
  BigNatural sosa(1);
  for (int i = 1; i < steps; ++i) sosa = sosa.ParentPlace(0);
  return sosa.ParentPlace(last_bit);
}

TEST(BigNatural, SosaNumbersStayExactPastSixtyFourBits) {
  EXPECT_EQ(BigNatural(1).ParentPlace(1).ParentPlace(0).Decimal(), "6");
  EXPECT_EQ(FathersLine(63).Decimal(), "9223372036854775808");
  EXPECT_EQ(FathersLine(64, 1).Decimal(), "18446744073709551617");
  EXPECT_EQ(FathersLine(100).Decimal(), "1267650600228229401496703205376");
  EXPECT_EQ(BigNatural().Decimal(), "0");
}

TEST(BigNatural, OrdersByValue) {
  EXPECT_LT(FathersLine(64), FathersLine(64, 1));
  EXPECT_LT(BigNatural(0xFFFF'FFFFU), FathersLine(32));
  EXPECT_GT(FathersLine(65), FathersLine(64, 1));
  EXPECT_EQ(FathersLine(40), FathersLine(40));
}

}  // namespace
}  // namespace tallyroot
