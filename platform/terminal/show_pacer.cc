#include "platform/terminal/show_pacer.h"

#include <signal.h>

#include <utility>

namespace tallyroot {

ShowPacer::ShowPacer(Clock::duration interval, std::function<void()> show)
    : interval_(interval), show_(std::move(show)), last_show_(Clock::now()) {
  // Signals go to the program's own thread, where its handlers expect them
  // (a key wait cut short, the terminal restored); the new thread inherits
  // the mask in force when it starts.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  thread_ = std::thread([this] { Run(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

ShowPacer::~ShowPacer() { Finish(); }

void ShowPacer::Flush() {
  std::unique_lock lock(mutex_);
  if (pending_) ShowLocked();
}

void ShowPacer::Finish() {
  {
    std::unique_lock lock(mutex_);
    if (finishing_) return;
    if (pending_) ShowLocked();
    finishing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void ShowPacer::ShowLocked() {
  pending_ = false;
  last_show_ = Clock::now();
  show_();
}

void ShowPacer::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return pending_ || finishing_; });
    // Another show may come first and move the time the next one is due.
    while (pending_ && !finishing_) {
      const Clock::time_point due = last_show_ + interval_;
      if (Clock::now() >= due) {
        ShowLocked();
      } else {
        wake_.wait_until(lock, due);
      }
    }
    if (finishing_) return;
  }
}

}  // namespace tallyroot
