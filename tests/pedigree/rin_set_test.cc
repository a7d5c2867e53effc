/*
 * Checks that a set of 16-bit RINs drops duplicates, lists its members in rising order, merges
 * with another set and can be emptied.
 */
#include "pedigree/rin_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallyroot {
namespace {

std::vector<int> Members(const RinSet& set) {
  std::vector<int> rins;
  set.ForEach([&](std::int16_t rin) { rins.push_back(rin); });
  return rins;
}

TEST(RinSet, HoldsEachRinOnceAndGivesThemInOrderAcrossWords) {
  RinSet set;
  // Seven inserts with 64 and 1 repeated leave five members; 63, 64 and 65 lie around a multiple
  // of 64.
  for (const int rin : {32767, 64, 1, 63, 64, 65, 1}) set.Insert(static_cast<std::int16_t>(rin));
  EXPECT_EQ(set.size(), 5);
  EXPECT_EQ(Members(set), (std::vector<int>{1, 63, 64, 65, 32767}));

  RinSet other;
  for (const int rin : {2, 63, 32766}) other.Insert(static_cast<std::int16_t>(rin));
  // 63 is in both sets, so the size becomes 5 + 3 - 1 = 7.
  set.InsertAll(other);
  EXPECT_EQ(set.size(), 7);
  EXPECT_EQ(Members(set), (std::vector<int>{1, 2, 63, 64, 65, 32766, 32767}));

  set.Clear();
  EXPECT_EQ(set.size(), 0);
  EXPECT_EQ(Members(set), std::vector<int>{});
}

}  // namespace
}  // namespace tallyroot
