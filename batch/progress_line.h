#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace tallyroot {

// Milliseconds on a clock that only goes forward.
std::int64_t SteadyMilliseconds();

// One line of progress on standard error while a long count runs, written
// over itself at most ten times a second and cleared when the count ends,
// so that nothing of it stays among what the terminal shows. A line that is
// not shown (standard error is no terminal) writes nothing at all.
class ProgressLine {
 public:
  using Clock = std::function<std::int64_t()>;

  ProgressLine(std::ostream& err, bool shown, Clock clock = SteadyMilliseconds);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Milliseconds since the line was made.
  std::int64_t Elapsed() const;
  // Whether Show would write now: the line is shown and a tenth of a second
  // has passed since it was made or last written.
  bool Due() const;
  // Writes `text` over the line when Due.
  void Show(std::string_view text);
  // Blanks the line and puts the cursor back at its start, if anything was
  // written.
  void Clear();

 private:
  std::ostream& err_;
  bool shown_;
  Clock clock_;
  std::int64_t started_;
  std::int64_t last_ = 0;
  std::size_t width_ = 0;  // of the text now on the line
};

// The census's line: a bar, how many of how many people, and the rate.
std::string PeopleProgress(std::int64_t done, std::int64_t all, std::int64_t elapsed_ms);

// A single count's line: the generation reached and the list entries so far.
std::string WalkProgress(std::int32_t generation, std::int64_t entries);

}  // namespace tallyroot
