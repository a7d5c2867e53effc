#include <cstdint>
#include <string>
#include <vector>

#include "console/line_edit.h"
#include "console/number_text.h"
#include "console/screen_writing.h"
#include "console/text_console.h"
#include "platform/interruption.h"

namespace tallyroot {

namespace {

constexpr std::string_view kNumberPrompt = "? ";
constexpr std::string_view kRedo = "Redo from start";

struct ScreenPlace {
  int row;
  int column;  // 81: the line is full
};

// The screen cells of a line being typed. A character gets its cell the
// first time the text reaches it, by the rules of writing to the screen: past
// column 80 the text goes on at the start of the next row, and from row 24 or
// 25 the screen scrolls, taking the text's cells on rows 1-24 up with it.
// Cells stay the text's while it is typed, so a shorter text leaves blanks.
class LineCells {
 public:
  explicit LineCells(const Console& console) : start_{console.row, console.column} {}

  void Reserve(Console& console, std::size_t count) {
    while (places_.size() < count) {
      const ScreenPlace previous = places_.empty() ? start_ : After(places_.back());
      console.row = previous.row;
      console.column = previous.column;
      if (console.column == kLineFullColumn) {
        const bool scrolls = console.row >= kScrollRows;
        ScreenLineEnd(console);
        if (scrolls) {
          for (ScreenPlace& place : places_) {
            if (place.row <= kScrollRows) --place.row;
          }
        }
      }
      places_.push_back({console.row, console.column});
    }
  }

  void Draw(Console& console, const std::string& text) const {
    for (std::size_t i = 0; i < places_.size(); ++i) {
      const std::uint8_t code = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
      CellAt(console, places_[i].row, places_[i].column) = Cell{code, CurrentAttribute(console)};
    }
  }

  // Where the cursor stands before character `index` of a text of `length`.
  ScreenPlace CursorPlace(std::size_t index, std::size_t length) const {
    if (index < length) return places_[index];
    if (length == 0) return places_.empty() ? start_ : places_.front();
    return After(places_[length - 1]);
  }

 private:
  static ScreenPlace After(ScreenPlace place) { return {place.row, place.column + 1}; }

  ScreenPlace start_;
  std::vector<ScreenPlace> places_;
};

// Shows the cursor while the user types and puts the former state back on
// every way out.
class ShownCursor {
 public:
  explicit ShownCursor(Console& console) : console_(console), was_visible_(console.cursor_visible) {
    console_.cursor_visible = true;
  }
  ~ShownCursor() { console_.cursor_visible = was_visible_; }
  ShownCursor(const ShownCursor&) = delete;
  ShownCursor& operator=(const ShownCursor&) = delete;

 private:
  Console& console_;
  bool was_visible_;
};

void MoveTo(Console& console, ScreenPlace place) {
  console.row = place.row;
  console.column = place.column;
}

}  // namespace

std::string InputLine(Console& console, std::string_view prompt) {
  PrintText(console, kToScreen, prompt, false);
  const ShownCursor shown(console);
  LineCells cells(console);
  LineEdit edit;
  for (;;) {
    MoveTo(console, cells.CursorPlace(edit.cursor, edit.text.size()));
    const KeyCode key = WaitKey(console);
    // A terminal sends Ctrl-C as SIGINT; one that hands it over as a key
    // ends the program the same way.
    if (key == kKeyCtrlC) throw Interruption{kKeyboardInterrupt};
    const LineKeyResult result = ApplyLineKey(edit, key);
    if (result == LineKeyResult::kEntered) break;
    if (result == LineKeyResult::kRefused) ShortTone(console);
    cells.Reserve(console, edit.text.size());
    cells.Draw(console, edit.text);
  }
  MoveTo(console, cells.CursorPlace(edit.text.size(), edit.text.size()));
  ScreenLineEnd(console);
  return edit.text;
}

std::int32_t InputNumber(Console& console) {
  for (;;) {
    if (const auto value = ParseNumberReply(InputLine(console, kNumberPrompt))) return *value;
    PrintText(console, kToScreen, kRedo, true);
  }
}

}  // namespace tallyroot
