/*
 * Checks matching of a whole name against a mask, where a star takes any run of characters, even
 * an empty one, and a question mark takes exactly one.
 */
#include "platform/name_match.h"

#include <gtest/gtest.h>

namespace tallyroot {
namespace {

TEST(NameMatchesMask, MatchesStarsAndQuestionMarksWithoutRegardToCase) {
  // In TR01.LST.LST the star has to take "1.LST", so a matcher that settles for the first ".LST"
  // fails that row.
  const struct {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"TR01.LST", "TR0*.LST", true},
      {"tr0100.lst", "TR0*.LST", true},
      {"TR0.LST", "TR0*.LST", true},
      {"TR1.LST", "TR0*.LST", false},
      {"TR01.LSTX", "TR0*.LST", false},
      {"TR01.LST.LST", "TR0*.LST", true},
      {"XTR01.LST", "TR0*.LST", false},
      {"TR01.LS", "TR0*.LST", false},
      {"A.B", "?.?", true},
      {"AB.B", "?.?", false},
      {"anything", "*", true},
      {"", "*", true},
      {"", "?", false},
      {"\x81X", "\x81x", true},
      {"aaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*b", true},
      {"\x9A", "\x81", false},  // only ASCII letters have a case here
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameMatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
  }
}

}  // namespace
}  // namespace tallyroot
