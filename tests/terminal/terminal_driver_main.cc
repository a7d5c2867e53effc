// Shows a test screen through the real terminal back end, then writes the
// KeyCode of every key pressed on a log line ("key 15104") until "q" ends it;
// "t" ends it through std::terminate, as an exception nobody catches would.
// The terminal tests drive it in tmux and read the screen back.

#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interruption.h"
#include "platform/terminal/terminal_ncurses.h"

namespace tallyroot {
namespace {

constexpr std::uint8_t kNormal = 0x07;
constexpr std::uint8_t kYellowOnRed = 0x4E;
constexpr std::uint8_t kWhiteOnBlue = 0x17;
constexpr std::uint8_t kBrownOnBlack = 0x06;
constexpr std::uint8_t kGreyOnBlack = 0x08;
constexpr std::uint8_t kBlinking = 0x87;

constexpr int kLogTitleRow = 13;
constexpr int kFirstLogRow = 14;
constexpr int kLastLogRow = 24;

void Put(ScreenCells& cells, int row, int column, std::string_view bytes,
         std::uint8_t attribute = kNormal) {
  for (const char byte : bytes) {
    cells[(row - 1) * kScreenColumns + (column - 1)] = {static_cast<std::uint8_t>(byte), attribute};
    ++column;
  }
}

ScreenCells TestScreen() {
  ScreenCells cells{};
  Put(cells, 1, 1, std::string(10, '\xB2'));
  Put(cells, 3, 1, "\xDA\xC4\xC4\xBF");
  Put(cells, 4, 1, "\xB3  \xB3");
  Put(cells, 5, 1, "\xC0\xC4\xC4\xD9");
  Put(cells, 3, 10, "\xC9\xCD\xCD\xBB");
  Put(cells, 4, 10, "\xBA  \xBA");
  Put(cells, 5, 10, "\xC8\xCD\xCD\xBC");
  Put(cells, 7, 1, "\x18 \x19 \x11");
  Put(cells, 9, 1, "yellow on red", kYellowOnRed);
  Put(cells, 10, 1, "white on blue", kWhiteOnBlue);
  Put(cells, 11, 1, "B", kBlinking);
  Put(cells, 11, 3, "brown", kBrownOnBlack);
  Put(cells, 11, 9, "grey", kGreyOnBlack);
  // Control bytes must come out as glyphs, not move the terminal's cursor.
  Put(cells, 12, 1, "\x01\x07\x0A\x0D\x1B\x7F");
  Put(cells, kLogTitleRow, 1, "keys:");
  Put(cells, 25, 80, "Z");
  return cells;
}

int KeyCodeOf(const std::string& text) {
  const int low = static_cast<std::uint8_t>(text[0]);
  const int high = text.size() > 1 ? static_cast<std::uint8_t>(text[1]) : 0;
  return low | high << 8;
}

void ShowLog(ScreenCells& cells, const std::vector<std::string>& log) {
  const std::size_t shown = kLastLogRow - kFirstLogRow + 1;
  const std::size_t first = log.size() > shown ? log.size() - shown : 0;
  for (std::size_t i = first; i < log.size(); ++i) {
    const int row = kFirstLogRow + static_cast<int>(i - first);
    Put(cells, row, 1, std::string(kScreenColumns, ' '));
    Put(cells, row, 1, log[i]);
  }
}

void Run() {
  const std::unique_ptr<Terminal> terminal = OpenNcursesTerminal();
  ScreenCells cells = TestScreen();
  const CursorState cursor{12, 20, true, 1, 7};
  std::vector<std::string> log;
  while (true) {
    terminal->Present(cells, cursor);
    const std::string text = terminal->TakeKeyText(true);
    if (text == "q") return;
    if (text == "t") std::terminate();
    log.push_back("key " + std::to_string(KeyCodeOf(text)));
    ShowLog(cells, log);
  }
}

}  // namespace
}  // namespace tallyroot

int main() {
  try {
    tallyroot::Run();
  } catch (const tallyroot::Interruption& interruption) {
    return 128 + interruption.signal_number;
  } catch (const std::exception& error) {
    std::cerr << "terminal_driver: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
