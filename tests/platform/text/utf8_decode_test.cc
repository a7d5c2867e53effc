/*
 * Checks that decoding the front of a string gives the code point and the bytes it took, and that
 * a malformed front gives no value and a length of 1.
 */
#include "platform/text/utf8_decode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallyroot {
namespace {

TEST(DecodeUtf8, ReadsSequencesOfOneToFourBytes) {
  const struct {
    std::string bytes;
    char32_t code_point;
  } cases[] = {
      {"A", U'A'},
      {"\xC3\xA9", U'\u00E9'},
      {"\xE2\x96\x91", U'\u2591'},
      {"\xF0\x9F\x98\x80", U'\U0001F600'},
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
  };
  for (const auto& c : cases) {
    std::size_t length = 0;
    // The added "x" shows that the length ends with the sequence and not with the string.
    EXPECT_EQ(DecodeUtf8(c.bytes + "x", length), c.code_point) << c.bytes;
    EXPECT_EQ(length, c.bytes.size()) << c.bytes;
  }
}

TEST(DecodeUtf8, RefusesWhatIsNoValidSequence) {
  // In order: a stray continuation byte, a sequence cut short, one broken off by an ASCII letter,
  // two overlong forms, a surrogate, a value above U+10FFFF, and a five-byte form.
  for (const std::string bytes : {"\x80", "\xC3", "\xC3x", "\xC0\x80", "\xE0\x80\x80",
                                  "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
    std::size_t length = 0;
    EXPECT_EQ(DecodeUtf8(bytes, length), std::nullopt) << bytes;
    EXPECT_EQ(length, 1u);
  }
}

}  // namespace
}  // namespace tallyroot
