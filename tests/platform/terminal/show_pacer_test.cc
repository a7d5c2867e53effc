#include "platform/terminal/show_pacer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <thread>

namespace tallyroot {
namespace {

using Show = ShowPacer::Show;
using std::chrono::hours;
using std::chrono::milliseconds;

// The state a pacer shows: a number, and the last value shown of it.
struct Shown {
  int state = 0;
  int shown = -1;
  int shows = 0;
};

TEST(ShowPacer, ShowsAtOnceWhenAskedOrDueAndLaterWhenTooSoon) {
  Shown screen;
  // An interval no test outlasts: a paced change after a show waits.
  ShowPacer pacer(hours(1), [&] {
    screen.shown = screen.state;
    ++screen.shows;
  });
  // The start counts as a show.
  pacer.Update([&] {
    screen.state = 1;
    return Show::kPaced;
  });
  EXPECT_EQ(screen.shown, -1);
  pacer.Update([&] {
    screen.state = 1;
    return Show::kNow;
  });
  EXPECT_EQ(screen.shown, 1);
  pacer.Update([&] {
    screen.state = 2;
    return Show::kPaced;
  });
  pacer.Update([&] {
    screen.state = 3;
    return Show::kPaced;
  });
  EXPECT_EQ(screen.shown, 1) << "shown before its time";
  pacer.Update([] { return Show::kNothing; });
  pacer.Flush();
  EXPECT_EQ(screen.shown, 3) << "a flush shows the latest state";
  EXPECT_EQ(screen.shows, 2);
  pacer.Flush();
  EXPECT_EQ(screen.shows, 2) << "nothing was waiting";
  pacer.Update([&] {
    screen.state = 4;
    return Show::kNow;
  });
  EXPECT_EQ(screen.shown, 4);
  pacer.Update([&] {
    screen.state = 5;
    return Show::kPaced;
  });
  pacer.Finish();
  EXPECT_EQ(screen.shown, 5) << "the last state was lost at the end";
}

TEST(ShowPacer, ItsThreadShowsAChangeNobodyShowsAfterIt) {
  std::mutex mutex;
  std::condition_variable shown_changed;
  Shown screen;
  ShowPacer pacer(milliseconds(1), [&] {
    const std::lock_guard lock(mutex);
    screen.shown = screen.state;
    shown_changed.notify_all();
  });
  pacer.Update([&] {
    screen.state = 1;
    return Show::kNow;
  });
  pacer.Update([&] {
    screen.state = 2;
    return Show::kPaced;
  });
  // No time limit here: a pacer that never shows hangs the test until ctest
  // stops it.
  std::unique_lock lock(mutex);
  shown_changed.wait(lock, [&] { return screen.shown == 2; });
}

std::ptrdiff_t ThreadsOfThisProcess() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                       std::filesystem::directory_iterator());
}

TEST(ShowPacer, ItsThreadEndsWhenIdleAndComesBackForTheNextWaitingChange) {
  std::mutex mutex;
  std::condition_variable shown_changed;
  Shown screen;
  ShowPacer pacer(milliseconds(1), [&] {
    const std::lock_guard lock(mutex);
    screen.shown = screen.state;
    shown_changed.notify_all();
  });
  const std::ptrdiff_t alone = ThreadsOfThisProcess();
  for (int state = 1; state <= 3; ++state) {
    pacer.Update([&] {
      screen.state = state;
      return Show::kPaced;
    });
    {
      std::unique_lock lock(mutex);
      shown_changed.wait(lock, [&] { return screen.shown == state; });
    }
    // With nothing more to show the thread goes; waited for without a time
    // limit, like the show itself.
    while (ThreadsOfThisProcess() > alone) std::this_thread::sleep_for(milliseconds(1));
  }
  pacer.Update([&] {
    screen.state = 4;
    return Show::kPaced;
  });
  pacer.Finish();
  EXPECT_EQ(screen.shown, 4) << "the last state was lost at the end";
}

}  // namespace
}  // namespace tallyroot
