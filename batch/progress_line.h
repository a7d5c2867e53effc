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
// so that nothing of it stays among what the terminal shows. The line never
// reaches the terminal's last column, so it never wraps; on a terminal too
// narrow for a useful line it is not shown. A line that is not shown
// (standard error is no terminal) writes nothing at all.
class ProgressLine {
 public:
  using Clock = std::function<std::int64_t()>;
  // The terminal's width in columns as it is now; 0 when it tells none.
  using Columns = std::function<int()>;

  ProgressLine(std::ostream& err, bool shown, Clock clock = SteadyMilliseconds,
               Columns columns = DefaultColumns());
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Milliseconds since the line was made.
  std::int64_t Elapsed() const;
  // Whether Show would write now: the line is shown and a tenth of a second
  // has passed since it was made or last written.
  bool Due() const;
  // The characters a line may hold on the terminal now, 0 below a usable
  // width.
  std::size_t Room() const;
  // Writes `text` over the line when Due, cut to Room; clears it when there
  // is no room.
  void Show(std::string_view text);
  // Blanks the line and puts the cursor back at its start, if anything was
  // written.
  void Clear();

 private:
  static Columns DefaultColumns();
  int ColumnsNow() const;
  // Removes what is on the line at `columns` wide: a terminal that was made
  // narrower than the line since it was written has wrapped it over more
  // rows, and those rows go too.
  void Erase(int columns);

  std::ostream& err_;
  bool shown_;
  Clock clock_;
  Columns columns_;
  std::int64_t started_;
  std::int64_t last_ = 0;
  std::size_t width_ = 0;  // of the text now on the line
};

// The census's line: a bar, how many of how many people, and the rate; the
// longest form that fits in `room` characters, empty when none does.
std::string PeopleProgress(std::int64_t done, std::int64_t all, std::int64_t elapsed_ms,
                           std::size_t room = std::string::npos);

// A single count's line: the generation reached and the list entries so
// far, shortened the same way.
std::string WalkProgress(std::int32_t generation, std::int64_t entries,
                         std::size_t room = std::string::npos);

}  // namespace tallyroot
