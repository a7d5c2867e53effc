#include "platform/interruption.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/run_time_error.h"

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

// After its clean-up the program ends by the signal itself, so that a shell
// running it stops too, whatever the program did with the signal until then.
TEST(InterruptionDeathTest, EndBySignalEndsByTheSignalHandledIgnoredOrBlocked) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        NoteEndingSignals();
        EndBySignal(SIGINT);
      },
      ::testing::KilledBySignal(SIGINT), "");
  EXPECT_EXIT(
      {
        std::signal(SIGTERM, SIG_IGN);
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGTERM);
        sigprocmask(SIG_BLOCK, &blocked, nullptr);
        EndBySignal(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

// Exits with the signal an Interruption carries, or with a run-time error's
// number.
[[noreturn]] void ExitWithEnding(const std::function<void()>& action) {
  try {
    action();
  } catch (const RunTimeError& error) {
    std::exit(error.number);
  }
  std::exit(0);
}

// Once the count without the screen has set its signals up, a write to a
// pipe without a reader fails instead of killing it before its clean-up, and
// the failure unwinds as SIGPIPE. Where the caller ignores SIGPIPE, and on
// the screen, it is the error for the path (75).
TEST(InterruptionDeathTest, ABrokenPipeUnwindsAsSigpipeUnlessSigpipeIsExpectedIgnored) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr int kPathFileAccessError = 75;
  EXPECT_EXIT(ExitWithInterruption([] {
                NoteEndingSignals();
                int ends[2];
                if (pipe(ends) != 0) std::exit(100);
                close(ends[0]);
                if (write(ends[1], "x", 1) >= 0) std::exit(101);
                RaiseBrokenPipe("standard output");
              }),
              ::testing::ExitedWithCode(SIGPIPE), "");
  EXPECT_EXIT(ExitWithEnding([] {
                std::signal(SIGPIPE, SIG_IGN);
                NoteEndingSignals();
                RaiseBrokenPipe("standard output");
              }),
              ::testing::ExitedWithCode(kPathFileAccessError), "");
  EXPECT_EXIT(ExitWithEnding([] { RaiseBrokenPipe("REPORT.TXT"); }),
              ::testing::ExitedWithCode(kPathFileAccessError), "");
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
