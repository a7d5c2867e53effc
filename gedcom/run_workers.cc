/*
 * Runs submitted jobs on a fixed set of threads that take them from the front of one queue. One
 * mutex guards the queue, the stop mark and the done flags, and one condition variable wakes both
 * idle workers and waiting callers.
 */
#include "gedcom/run_workers.h"

namespace tallyroot {

RunWorkers::RunWorkers(std::size_t threads) {
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

RunWorkers::~RunWorkers() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // The flags of dropped jobs are never set.
    jobs_.clear();
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void RunWorkers::Submit(std::function<void()> job, bool& done) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({std::move(job), &done});
  }
  // Wakes all, because a single wake could go to a caller in WaitFor instead of a worker.
  changed_.notify_all();
}

void RunWorkers::WaitFor(const bool& done) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&done] { return done; });
}

bool RunWorkers::Done(const bool& done) {
  const std::lock_guard<std::mutex> lock(mutex_);
  return done;
}

void RunWorkers::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // A job catches what it raises: it is the caller's to see.
    job.run();
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      *job.done = true;
    }
    changed_.notify_all();
  }
}

}  // namespace tallyroot
