#include "batch/progress_line.h"

#include <chrono>

namespace tallyroot {
namespace {

constexpr std::int64_t kTenthOfASecond = 100;
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kBarWidth = 20;

}  // namespace

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

ProgressLine::ProgressLine(std::ostream& err, bool shown, Clock clock)
    : err_(err), shown_(shown), clock_(std::move(clock)), started_(clock_()), last_(started_) {}

ProgressLine::~ProgressLine() { Clear(); }

std::int64_t ProgressLine::Elapsed() const { return clock_() - started_; }

bool ProgressLine::Due() const { return shown_ && clock_() - last_ >= kTenthOfASecond; }

void ProgressLine::Show(std::string_view text) {
  if (!Due()) return;
  last_ = clock_();
  // A shorter text leaves the end of the longer one: blanks cover it.
  const std::size_t cover = width_ > text.size() ? width_ - text.size() : 0;
  err_ << '\r' << text << std::string(cover, ' ') << std::flush;
  width_ = text.size();
}

void ProgressLine::Clear() {
  if (width_ == 0) return;
  err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  width_ = 0;
}

std::string PeopleProgress(std::int64_t done, std::int64_t all, std::int64_t elapsed_ms) {
  const std::int64_t filled = all > 0 ? done * kBarWidth / all : kBarWidth;
  const std::int64_t rate = elapsed_ms > 0 ? done * kSecond / elapsed_ms : 0;
  return "[" + std::string(static_cast<std::size_t>(filled), '#') +
         std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " +
         std::to_string(done) + " of " + std::to_string(all) + " people, " + std::to_string(rate) +
         " a second";
}

std::string WalkProgress(std::int32_t generation, std::int64_t entries) {
  return "generation " + std::to_string(generation) + ", " + std::to_string(entries) +
         " list entries so far";
}

}  // namespace tallyroot
