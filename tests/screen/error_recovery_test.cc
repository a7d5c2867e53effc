/*
 * Hands the error handler one error number at a time and checks which of two ways it takes: for
 * the printer errors 24 and 27 it returns after a key, and for the other numbers tried it throws
 * ProgramEnd. Each number is run twice, first without keys, so that the wait for one throws
 * KeysExhausted while the message still stands, and then with a key to see what follows.
 */
#include "screen/error_recovery.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/screen/screen_picture.h"

namespace tallyroot::testing {
namespace {

// The message goes to row 24; its line end scrolls it up to row 23.
TEST(ErrorRecovery, PrinterFailuresAreToldAndReturnForARetry) {
  const struct {
    int number;
    std::string message;
  } cases[] = {
      {24, "The printer is not on.  Turn it on and hit any key to continue."},
      {27, "The printer is out of paper.  Fill it with paper and hit any key to continue."},
  };
  for (const auto& c : cases) {
    TestConsole waiting;
    SetColor(waiting.console, 7, 1);
    ClearScreen(waiting.console);
    EXPECT_THROW(ErrorRecovery(waiting.console, RunTimeError(c.number)), KeysExhausted);
    EXPECT_EQ(TrimmedRow(waiting.console, 23), c.message);
    EXPECT_EQ(ColoursOf(waiting.console, 23, 1, static_cast<int>(c.message.size())), "14/4");
    // The row that scrolls in takes the message's colours, not the 7/1 the screen was cleared in.
    EXPECT_EQ(ColoursOf(waiting.console, 24, 1, 80), "14/4");

    TestConsole retried("{Enter}");
    ErrorRecovery(retried.console, RunTimeError(c.number));
    // Once the key is hit the backdrop is drawn again, and its shade in row 23 replaces the
    // message.
    EXPECT_EQ(TrimmedRow(retried.console, 1), std::string(80, static_cast<char>(178)));
    EXPECT_EQ(TrimmedRow(retried.console, 23), std::string(80, static_cast<char>(178)));
    EXPECT_EQ(retried.console.foreground, 7);
    EXPECT_EQ(retried.console.background, 0);
    // The handler has to use up the key it waited for, or the program would take it as its next
    // input.
    EXPECT_FALSE(retried.terminal.KeysLeft());
  }
}

TEST(ErrorRecovery, EveryOtherNumberIsShownAndEndsTheProgram) {
  // 25 lies between the two printer numbers and still ends the program, so 24 and 27 must be
  // matched one by one and not as a range.
  for (int number : {5, 25, 53, 61, 76, 100}) {
    TestConsole waiting;
    EXPECT_THROW(ErrorRecovery(waiting.console, RunTimeError(number)), KeysExhausted);
    EXPECT_EQ(TrimmedRow(waiting.console, 23),
              "Error number  " + std::to_string(number) + "  has occurred.")
        << number;

    // The end carries the error, path and all, for the line on standard error.
    TestConsole ended("x");
    try {
      ErrorRecovery(ended.console, RunTimeError(number, "/home/anna/DB"));
      ADD_FAILURE() << number << " did not end the program";
    } catch (const ProgramEnd& end) {
      ASSERT_TRUE(end.error.has_value()) << number;
      EXPECT_EQ(end.error->number, number);
      EXPECT_EQ(end.error->path, "/home/anna/DB");
    }
    // The screen is cleared before the end is thrown: 25 empty rows, each giving one line end.
    EXPECT_EQ(TrimmedScreen(ended.console), std::string(25, '\n'));
  }
}

}  // namespace
}  // namespace tallyroot::testing
