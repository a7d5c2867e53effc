#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tallyroot {

// A few threads that run jobs in the order given, each job telling its
// caller through a flag of its own when it is done. Leaving drops the jobs
// not yet begun and waits for those in hand.
class RunWorkers {
 public:
  explicit RunWorkers(std::size_t threads);
  ~RunWorkers();
  RunWorkers(const RunWorkers&) = delete;
  RunWorkers& operator=(const RunWorkers&) = delete;

  // Runs `job` on a worker, then sets `done`, which must stay alive till then.
  void Submit(std::function<void()> job, bool& done);
  // Waits until the job of `done` has run.
  void WaitFor(const bool& done);
  // Whether the job of `done` has run, without waiting.
  bool Done(const bool& done);

 private:
  struct Job {
    std::function<void()> run;
    bool* done;
  };
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tallyroot
