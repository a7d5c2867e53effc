#pragma once

// A console on the headless terminal with a recording printer and a fixed
// date, for tests that script keys in and read the screen out.

#include <cstddef>
#include <deque>
#include <new>
#include <string>
#include <string_view>

#include "console/text_console.h"
#include "platform/run_time_error.h"
#include "platform/terminal/terminal_headless.h"

namespace tallyroot::testing {

// A failure number that stands for memory running out (std::bad_alloc).
inline constexpr int kNoMemory = -1;

// A printer that keeps every byte and can be told to fail: each number in
// `failures` is raised by one Write, in turn, before anything is printed.
class RecordingPrinter : public Printer {
 public:
  void Write(std::string_view data) override {
    if (!failures.empty()) {
      const int number = failures.front();
      failures.pop_front();
      if (number == kNoMemory) throw std::bad_alloc();
      RaiseError(number);
    }
    bytes.append(data);
  }
  void EndDocument() override { ++documents; }

  std::string bytes;
  int documents = 0;
  std::deque<int> failures;
};

struct TestConsole {
  explicit TestConsole(std::string_view keys = "") : terminal(keys) {}
  HeadlessTerminal terminal;
  RecordingPrinter printer;
  Console console{terminal, printer, [] { return CalendarDate{1995, 3, 7}; }};
};

// The screen's characters as 25 lines of 80, each ended by "\n".
inline std::string ScreenText(const Console& console) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += RowText(console, row) + "\n";
  return text;
}

inline std::string TrimTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// One row's characters without its trailing blanks.
inline std::string TrimmedRow(const Console& console, int row) {
  return TrimTrailingBlanks(RowText(console, row));
}

// The characters of `cells` with trailing blanks of each row removed, for
// golden comparisons with a raw string literal. Given the terminal's
// presented cells, it is the screen the user saw at the last key wait.
inline std::string TrimmedScreen(const ScreenCells& cells) {
  std::string text;
  for (int row = 0; row < kScreenRows; ++row) {
    std::string line;
    for (int column = 0; column < kScreenColumns; ++column) {
      line +=
          static_cast<char>(cells[static_cast<std::size_t>(row * kScreenColumns + column)].code);
    }
    text += TrimTrailingBlanks(line) + "\n";
  }
  return text;
}

inline std::string TrimmedScreen(const Console& console) { return TrimmedScreen(console.cells); }

// The attribute of one cell as "fore/back", e.g. "14/4".
inline std::string ColoursAt(const Console& console, int row, int column) {
  const int attribute = CellAt(console, row, column).attribute;
  return std::to_string(attribute & 0x0F) + "/" + std::to_string((attribute >> 4) & 0x07);
}

}  // namespace tallyroot::testing
