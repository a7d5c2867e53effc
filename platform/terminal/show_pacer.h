#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tallyroot {

// Shows a changing state at most once an interval, without ever leaving the
// latest state unshown for longer: a change that comes too soon after the
// last show is shown by the pacer's own thread once the interval has passed,
// unless something shows it before. The state and the show share one lock,
// so the show never sees a change half made. The pacer's thread takes no
// signals, and it ends once an interval passes with nothing to show: a long
// stretch without output (a search that reads every record) then runs with
// no second thread, whose presence makes every file access of the program
// dearer. The next change that has to wait starts it again.
class ShowPacer {
 public:
  using Clock = std::chrono::steady_clock;

  // `show` is called with the lock held, from either thread.
  ShowPacer(Clock::duration interval, std::function<void()> show);
  ~ShowPacer();
  ShowPacer(const ShowPacer&) = delete;
  ShowPacer& operator=(const ShowPacer&) = delete;

  // What a change asks for.
  enum class Show { kNothing, kPaced, kNow };

  // Runs `change` with the lock held; as it answers, then shows nothing,
  // shows at once, or shows paced: at once when the last show is an interval
  // ago, else once it is.
  template <typename Change>
  void Update(const Change& change) {
    std::unique_lock lock(mutex_);
    const Show show = change();
    if (show == Show::kNothing) return;
    const bool was_pending = pending_;
    pending_ = true;
    if (show == Show::kNow || Clock::now() - last_show_ >= interval_) {
      ShowLocked();
    } else if (!was_pending) {
      WakeThread(lock);
    }
  }

  // Runs `work` with the lock held (something the show must not overlap).
  template <typename Work>
  void Exclusive(const Work& work) {
    std::unique_lock lock(mutex_);
    work();
  }

  // Shows a change still waiting, at once.
  void Flush();
  // Flushes and stops the thread; nothing is shown after.
  void Finish();

 private:
  void ShowLocked();
  // Wakes the thread, or starts it when it has ended, for a change that has
  // just begun to wait.
  void WakeThread(std::unique_lock<std::mutex>& lock);
  void Run();

  Clock::duration interval_;
  std::function<void()> show_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;
  bool finishing_ = false;
  bool running_ = false;  // the thread is started and has not yet ended
  // The start counts as a show: what comes in the first interval (a blank
  // screen, then the first one drawn on it) is shown together.
  Clock::time_point last_show_;
  std::thread thread_;
};

}  // namespace tallyroot
