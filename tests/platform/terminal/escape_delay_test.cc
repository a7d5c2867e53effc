/*
 * Checks that a setting made of digits alone gives the delay, while unset, empty, negative,
 * padded, suffixed or overflowing text gives the default.
 */
#include "platform/terminal/escape_delay.h"

#include <gtest/gtest.h>

namespace tallyroot {
namespace {

TEST(EscapeDelay, TakesAWholeNumberOfMillisecondsElseTheDefault) {
  const struct {
    const char* setting;
    // Zero is a valid delay, so "0" must stay distinct from text that does not parse.
    int milliseconds;
  } cases[] = {
      {"250", 250},
      {"0", 0},
      {nullptr, kDefaultEscapeDelayMilliseconds},
      {"", kDefaultEscapeDelayMilliseconds},
      {"-5", kDefaultEscapeDelayMilliseconds},
      {"100ms", kDefaultEscapeDelayMilliseconds},
      {" 100", kDefaultEscapeDelayMilliseconds},
      {"99999999999999999999", kDefaultEscapeDelayMilliseconds},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(EscapeDelayMilliseconds(test.setting), test.milliseconds)
        << (test.setting != nullptr ? test.setting : "(unset)");
  }
}

}  // namespace
}  // namespace tallyroot
