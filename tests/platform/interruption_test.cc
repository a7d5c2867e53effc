#include "platform/interruption.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace tallyroot {
namespace {

// A noted signal stays noted for the whole process, so each case runs in a
// child process of its own and reports what it saw as its exit code.

constexpr int kSigterm = 15;
constexpr int kNoDescriptor = -1;
constexpr int kNoTimeLimit = -1;

[[noreturn]] void ExitWithInterruption(const std::function<void()>& action) {
  try {
    action();
  } catch (const Interruption& interruption) {
    std::exit(interruption.signal_number);
  }
  std::exit(0);
}

TEST(InterruptionDeathTest, ASignalNotedDuringAWaitWithoutLimitEndsIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitWithInterruption([] {
                std::thread signal([] {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  NoteInterruption(kSigterm);
                });
                signal.detach();
                WaitForInput(kNoDescriptor, kNoTimeLimit);
              }),
              ::testing::ExitedWithCode(kSigterm), "");
}

TEST(InterruptionDeathTest, ASignalNotedBeforeTheWaitOrAReadEndsThemAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitWithInterruption([] {
                NoteInterruption(kSigterm);
                NoteInterruption(1);  // the first noted signal is kept
                WaitForInput(kNoDescriptor, kNoTimeLimit);
              }),
              ::testing::ExitedWithCode(kSigterm), "");
  EXPECT_EXIT(ExitWithInterruption([] {
                NoteInterruption(kSigterm);
                ThrowIfInterrupted();
              }),
              ::testing::ExitedWithCode(kSigterm), "");
}

// Ctrl-Z runs the suspension once, and the wait goes on after it.
int g_suspensions = 0;

TEST(InterruptionDeathTest, ASuspensionRequestRunsTheSuspensionOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SetSuspension([] { ++g_suspensions; });
        NoteSuspension();
        const InputWait seen = WaitForInput(kNoDescriptor, 20);
        ThrowIfInterrupted();
        std::exit(seen == InputWait::kTimedOut ? g_suspensions : 100);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(Interruption, AWaitWithNothingNotedEndsWhenItsTimeIsUp) {
  EXPECT_EQ(WaitForInput(kNoDescriptor, 10), InputWait::kTimedOut);
  EXPECT_EQ(PendingInterruption(), 0);
}

}  // namespace
}  // namespace tallyroot
