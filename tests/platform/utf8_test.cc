/*
 * Checks that AppendUtf8 and DecodeUtf8 agree for sequences of one to four bytes, and that invalid
 * input is refused.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallyroot {
namespace {

TEST(Utf8, EncodesAndDecodesOneToFourBytes) {
  for (const char32_t code_point : {U'A', U'\u00E9', U'\u2591', U'\U0001F600', U'\U0010FFFF'}) {
    std::string bytes;
    AppendUtf8(code_point, bytes);
    std::size_t length = 0;
    // The extra x must not be counted: U+2591 takes three bytes, so the length has to be 3
    // although four are passed.
    EXPECT_EQ(DecodeUtf8(bytes + "x", length), code_point);
    EXPECT_EQ(length, bytes.size());
  }
}

TEST(Utf8, RefusesWhatIsNoValidSequence) {
  for (const std::string bytes : {"\x80", "\xC3", "\xC3x", "\xC0\x80", "\xE0\x80\x80",
                                  "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
    std::size_t length = 0;
    EXPECT_EQ(DecodeUtf8(bytes, length), std::nullopt) << bytes;
    EXPECT_EQ(length, 1u);
  }
}

}  // namespace
}  // namespace tallyroot
