#include "platform/terminal/show_pacer.h"

#include <signal.h>

#include <system_error>
#include <utility>

namespace tallyroot {

ShowPacer::ShowPacer(Clock::duration interval, std::function<void()> show)
    : interval_(interval), show_(std::move(show)), last_show_(Clock::now()) {}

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
  if (thread_.joinable()) thread_.join();
}

void ShowPacer::ShowLocked() {
  pending_ = false;
  last_show_ = Clock::now();
  show_();
}

void ShowPacer::WakeThread(std::unique_lock<std::mutex>& lock) {
  if (running_) {
    // The thread waits for a first change only; later ones it finds. Woken
    // after the unlock, it does not wake only to wait for the lock.
    lock.unlock();
    wake_.notify_one();
    return;
  }
  if (finishing_) return;  // nothing is shown after the end
  // A thread that has ended said so under the lock, so all it has left is
  // to return.
  if (thread_.joinable()) thread_.join();
  // Signals go to the program's own thread, where its handlers expect them
  // (a key wait cut short, the terminal restored); the new thread inherits
  // the mask in force when it starts.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  try {
    thread_ = std::thread([this] { Run(); });
    running_ = true;
  } catch (const std::system_error&) {
    // The host has no thread to spare: the change is shown below, now
    // instead of paced, which costs only the pacing.
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (!running_) ShowLocked();
}

void ShowPacer::Run() {
  std::unique_lock lock(mutex_);
  while (!finishing_) {
    if (!pending_) {
      // Idle for a whole interval: the thread ends, and the next change that
      // has to wait starts another.
      if (!wake_.wait_for(lock, interval_, [this] { return pending_ || finishing_; })) break;
      continue;
    }
    // Another show may come first and move the time the next one is due.
    const Clock::time_point due = last_show_ + interval_;
    if (Clock::now() >= due) {
      ShowLocked();
    } else {
      wake_.wait_until(lock, due);
    }
  }
  running_ = false;
}

}  // namespace tallyroot
