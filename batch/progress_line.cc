#include "batch/progress_line.h"

#include <chrono>
#include <initializer_list>

#include "platform/terminal/window_size.h"

namespace tallyroot {
namespace {

constexpr std::int64_t kTenthOfASecond = 100;
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kBarWidth = 20;
// A terminal that tells no width is taken to have the usual one.
constexpr int kUsualColumns = 80;
// Narrower than this, not even the shortest form says enough to be worth
// the flicker.
constexpr std::size_t kNarrowestRoom = 12;

std::string Longest(std::initializer_list<std::string> forms, std::size_t room) {
  for (const std::string& form : forms) {
    if (form.size() <= room) return form;
  }
  return {};
}

}  // namespace

std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

ProgressLine::Columns ProgressLine::DefaultColumns() { return StandardErrorColumns; }

ProgressLine::ProgressLine(std::ostream& err, bool shown, Clock clock, Columns columns)
    : err_(err),
      shown_(shown),
      clock_(std::move(clock)),
      columns_(std::move(columns)),
      started_(clock_()),
      last_(started_) {}

ProgressLine::~ProgressLine() { Clear(); }

std::int64_t ProgressLine::Elapsed() const { return clock_() - started_; }

bool ProgressLine::Due() const { return shown_ && clock_() - last_ >= kTenthOfASecond; }

int ProgressLine::ColumnsNow() const {
  const int columns = columns_ ? columns_() : 0;
  return columns > 0 ? columns : kUsualColumns;
}

// The last column stays free: a character written there leaves the cursor
// waiting to wrap, and some terminals wrap at once.
std::size_t ProgressLine::Room() const {
  const auto room = static_cast<std::size_t>(ColumnsNow() - 1);
  return room < kNarrowestRoom ? 0 : room;
}

void ProgressLine::Show(std::string_view text) {
  if (!Due()) return;
  last_ = clock_();
  const int columns = ColumnsNow();
  const std::size_t room = Room();
  if (room == 0) {
    Erase(columns);
    return;
  }
  if (width_ > room) Erase(columns);
  text = text.substr(0, room);
  // A shorter text leaves the end of the longer one: blanks cover it.
  const std::size_t cover = width_ > text.size() ? width_ - text.size() : 0;
  err_ << '\r' << text << std::string(cover, ' ') << std::flush;
  width_ = text.size();
}

void ProgressLine::Clear() { Erase(ColumnsNow()); }

void ProgressLine::Erase(int columns) {
  if (width_ == 0) return;
  const auto width = static_cast<std::size_t>(columns);
  if (width_ < width) {
    err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  } else {
    // Terminals that rewrap their lines on a resize (tmux, VTE, kitty) have
    // put the line's start on the rows above the cursor: up to the first of
    // them (CUU), then erase to the end of the screen (ED).
    const std::size_t rows_above = (width_ - 1) / width;
    err_ << '\r';
    if (rows_above > 0) err_ << "\x1b[" << rows_above << 'A';
    err_ << "\x1b[J" << std::flush;
  }
  width_ = 0;
}

std::string PeopleProgress(std::int64_t done, std::int64_t all, std::int64_t elapsed_ms,
                           std::size_t room) {
  const std::int64_t filled = all > 0 ? done * kBarWidth / all : kBarWidth;
  const std::int64_t rate = elapsed_ms > 0 ? done * kSecond / elapsed_ms : 0;
  const std::string counted = std::to_string(done) + " of " + std::to_string(all) + " people";
  const std::string rated = counted + ", " + std::to_string(rate) + " a second";
  return Longest({"[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " + rated,
                  rated, counted, std::to_string(done) + "/" + std::to_string(all)},
                 room);
}

std::string WalkProgress(std::int32_t generation, std::int64_t entries, std::size_t room) {
  const std::string reached = "generation " + std::to_string(generation);
  return Longest({reached + ", " + std::to_string(entries) + " list entries so far",
                  reached + ", " + std::to_string(entries) + " entries", reached,
                  "gen. " + std::to_string(generation)},
                 room);
}

}  // namespace tallyroot
