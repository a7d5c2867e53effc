#include "platform/files/name_match.h"

#include <gtest/gtest.h>

namespace tallyroot {
namespace {

TEST(NameMatchesMask, MatchesStarsAndQuestionMarksWithoutRegardToCase) {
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

// Host names are UTF-8; a byte that starts no UTF-8 sequence is a code page
// 437 character, as on a disk written by DOS.
TEST(SameNameIgnoringCase, FoldsTheLettersCodePage437HasInBothCases) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"INDIV2.DAT", "indiv2.dat", true},
      {"INDIV2.DAT", "INDIV2.DA", false},
      {"D\u00C9B", "d\u00E9b", true},
      {"M\u00DCLLER", "m\u00FCller", true},
      {"\u03A3\u03A6", "\u03C3\u03C6", true},
      {"\u00C2B", "\u00E2b", false},  // A circumflex has no capital in the page
      {"\u00E9", "e", false},
      {"M\x9ALLER", "m\u00FCller", true},
      {"D\x82"
       "B",
       "D\u00C9B", true},
      {"\xC3", "\u251C", true},  // a lone lead byte is its code page 437 glyph
      {"\xC3", "\u00C3", false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameNameIgnoringCase(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_EQ(SameNameIgnoringCase(c.b, c.a), c.same) << c.b << " " << c.a;
  }
}

}  // namespace
}  // namespace tallyroot
