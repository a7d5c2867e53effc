/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions, and the case
 * folding that depends on which letters the page holds. Hand-picked pairs pin the glyphs
 * themselves, while two walks over the codes check that glyphs are printable, do not repeat and
 * lead back to their code.
 */
#include "platform/text/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace tallyroot {
namespace {

TEST(Cp437Glyph, ShowsTheCodesTheScreensDrawWith) {
  const struct {
    int code;
    char32_t glyph;
  } cases[] = {
      {0, U' '},        {1, U'\u263A'},   {13, U'\u266A'},  {17, U'\u25C4'},  {24, U'\u2191'},
      {25, U'\u2193'},  {31, U'\u25BC'},  {'A', U'A'},      {127, U'\u2302'}, {130, U'\u00E9'},
      {158, U'\u20A7'}, {176, U'\u2591'}, {178, U'\u2593'}, {179, U'\u2502'}, {196, U'\u2500'},
      {218, U'\u250C'}, {191, U'\u2510'}, {192, U'\u2514'}, {217, U'\u2518'}, {186, U'\u2551'},
      {205, U'\u2550'}, {201, U'\u2554'}, {187, U'\u2557'}, {200, U'\u255A'}, {188, U'\u255D'},
      {219, U'\u2588'}, {224, U'\u03B1'}, {225, U'\u00DF'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437Glyph(static_cast<std::uint8_t>(c.code)), c.glyph) << "code " << c.code;
  }
}

// A control character reaching the terminal would move its cursor or change
// its modes, and two codes sharing a glyph could not be told apart.
TEST(Cp437Glyph, EveryCodeIsAPrintableGlyphOfItsOwn) {
  // Code 0 also shows as a space, so the set starts with one. Code 32 then fails to insert, and
  // that is the one repeat the check below lets through.
  std::set<char32_t> seen = {U' '};
  for (int code = 1; code < 256; ++code) {
    const char32_t glyph = Cp437Glyph(static_cast<std::uint8_t>(code));
    EXPECT_GE(glyph, U' ') << "code " << code;
    // 0x7F to 0x9F are DEL and the C1 controls. U+00A0, the glyph of code 255, lies just past them
    // and passes.
    EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0) << "code " << code;
    EXPECT_TRUE(seen.insert(glyph).second || code == ' ') << "code " << code;
  }
}

// Code 0 is left out of the walk because its glyph is the space, which reads back as 32.
TEST(Cp437FromUnicode, GivesBackEveryCodeFromItsGlyph) {
  for (int code = 1; code < 256; ++code) {
    EXPECT_EQ(Cp437FromUnicode(Cp437Glyph(static_cast<std::uint8_t>(code))), code)
        << "code " << code;
  }
  EXPECT_EQ(Cp437FromUnicode(U' '), 32);
  EXPECT_EQ(Cp437FromUnicode(U'\u00C0'), std::nullopt);  // capital A grave is not in the page
  EXPECT_EQ(Cp437FromUnicode(U'\u4E2D'), std::nullopt);
  // 0x80 is a valid code, but as a code point it is a control character. A lookup that passed
  // small numbers straight through would wrongly answer 128 here.
  EXPECT_EQ(Cp437FromUnicode(U'\u0080'), std::nullopt);
}

// The cases at the end guard against folding by a fixed offset: U+00D7, the multiplication sign,
// lies among the Latin-1 capitals 0x20 below the division sign, and '@' comes just before 'A'.
// Both must stay as they are.
TEST(FoldCp437Case, FoldsTheLettersThePageHoldsInBothCases) {
  const struct {
    char32_t code_point;
    char32_t folded;
  } cases[] = {
      {U'A', U'a'},
      {U'Z', U'z'},
      {U'a', U'a'},
      {U'\u00C9', U'\u00E9'},
      {U'\u00DC', U'\u00FC'},
      {U'\u00C4', U'\u00E4'},
      {U'\u00C5', U'\u00E5'},
      {U'\u00C6', U'\u00E6'},
      {U'\u00C7', U'\u00E7'},
      {U'\u00D6', U'\u00F6'},
      {U'\u00D1', U'\u00F1'},
      {U'\u03A3', U'\u03C3'},
      {U'\u03A6', U'\u03C6'},
      // Only one form is in the page: no folding.
      {U'\u00C2', U'\u00C2'},
      {U'\u0393', U'\u0393'},
      {U'\u00C0', U'\u00C0'},
      {U'\u00E9', U'\u00E9'},
      {U'\u00D7', U'\u00D7'},
      {U'@', U'@'},
  };
  for (const auto& c : cases) {
    // The cast makes a failure name the code point as a decimal number.
    EXPECT_EQ(FoldCp437Case(c.code_point), c.folded) << static_cast<int>(c.code_point);
  }
}

}  // namespace
}  // namespace tallyroot
