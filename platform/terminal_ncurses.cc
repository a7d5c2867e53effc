#include "platform/terminal_ncurses.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/cp437.h"
#include "platform/error_numbers.h"
#include "platform/interruption.h"
#include "platform/key_decode.h"
#include "platform/run_time_error.h"
#include "platform/terminal_restore.h"
#include "platform/terminfo_bytes.h"

namespace tallyroot {

namespace {

constexpr int kEscapeDelayMilliseconds = 25;
constexpr int kNoTimeLimit = -1;
constexpr char kEnlargeRequest[] = "Please enlarge the window to 80x25";

// PC attribute byte.
constexpr int kForegroundMask = 0x0F;
constexpr int kBrightForeground = 0x08;
constexpr int kBackgroundShift = 4;
constexpr int kBackgroundMask = 0x07;
constexpr int kBlinkBit = 0x80;
constexpr int kBaseColours = 8;
constexpr int kBrightColourOffset = 8;
// Foregrounds 0-15 on backgrounds 0-7.
constexpr int kColourCombinations = kBaseColours * (kBaseColours + kBrightColourOffset);

// The PC numbers its colours blue-green-red; curses red-green-blue. Brown is
// the terminal's normal (dim) yellow.
constexpr std::array<short, kBaseColours> kCursesColourForPc = {
    COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE,
};

// A PC cursor of three scan lines or more is the tall block; thinner ones
// are the underline.
constexpr int kTallCursorLines = 3;
constexpr int kCursorInvisible = 0;
constexpr int kCursorNormal = 1;
constexpr int kCursorVeryVisible = 2;
// DECSCUSR shapes (the terminfo Ss parameter); the PC cursor blinks.
constexpr int kShapeBlinkingBlock = 1;
constexpr int kShapeBlinkingUnderline = 3;

// Cursor keys with Ctrl as xterm-style terminals (tmux among them) send
// them, for terminal types whose terminfo has no name for them (screen):
// without these the sequence would arrive as Esc and a few characters.
struct KeySequence {
  const char* key_name;
  const char* sequence;
};
constexpr KeySequence kCtrlKeySequences[] = {
    {"kLFT5", "\x1b[1;5D"}, {"kRIT5", "\x1b[1;5C"}, {"kUP5", "\x1b[1;5A"}, {"kDN5", "\x1b[1;5B"},
    {"kHOM5", "\x1b[1;5H"}, {"kEND5", "\x1b[1;5F"}, {"kIC5", "\x1b[2;5~"}, {"kDC5", "\x1b[3;5~"},
    {"kPRV5", "\x1b[5;5~"}, {"kNXT5", "\x1b[6;5~"},
};
// Key codes for those sequences are taken from here up, past curses' own.
constexpr int kFirstOwnKeyCode = KEY_MAX + 1024;

// The bytes that set the cursor shape (DECSCUSR through Ss), empty where the
// terminal has no such capability.
std::string CursorShapeBytes(int shape) {
  const char* set_shape = TerminfoString("Ss");
  return set_shape != nullptr ? SendableBytes(tiparm(set_shape, shape)) : std::string();
}

// Curses needs a UTF-8 character type to show the glyphs; take the user's
// locale when it is one, else the C library's built-in UTF-8 locale. Only the
// character type changes: number formatting stays in the C locale.
void UseUtf8CharacterType() {
  if (std::setlocale(LC_CTYPE, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) {
    return;
  }
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

class NcursesTerminal : public Terminal {
 public:
  explicit NcursesTerminal(SCREEN* screen) : screen_(screen) { SetUp(); }
  ~NcursesTerminal() override {
    EndCursesNow();
    delscreen(screen_);
    RemoveTerminalRestore();
  }
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void Present(const ScreenCells& cells, const CursorState& cursor) override {
    // The console presents before every key take, also while it polls; an
    // unchanged screen needs no work.
    if (presented_ && !clear_first_ && cells == cells_ && cursor == cursor_) return;
    cells_ = cells;
    cursor_ = cursor;
    presented_ = true;
    Draw();
  }

  std::string TakeKeyText(bool wait) override {
    for (;;) {
      // The bytes of one character come together; one that waits alone for
      // the rest is dropped once they do not follow.
      const int patience = decoder_.Pending() ? kEscapeDelayMilliseconds : wait ? kNoTimeLimit : 0;
      const std::optional<int> input = NextInput(patience);
      if (!input) {
        if (decoder_.Flush()) {
          beep();
          continue;
        }
        return {};
      }
      std::string text;
      if (*input == KEY_RESIZE) {
        // Curses has already taken the new size; the screen is drawn again
        // from the last cells shown.
        clear_first_ = true;
        if (presented_) Draw();
        continue;
      }
      if (*input >= KEY_MIN) {
        if (decoder_.Flush()) beep();
        text = KeyTextForKeyName(KeyName(*input));
      } else {
        const TypedTextDecoder::Step step = decoder_.Take(static_cast<std::uint8_t>(*input));
        if (step.dropped) beep();
        text = step.key_text;
      }
      if (!text.empty()) return text;
    }
  }

  // A terminal bell has neither pitch nor length.
  void Tone(int, int) override { beep(); }

 private:
  enum class ColourMode { kNone, kBoldForBright, kSixteen };

  void SetUp() {
    // Raw, but Ctrl-C, Ctrl-Z and Ctrl-\ stay signals, so that they work
    // during a walk that reads no key for hours; flow control stays off, so
    // Ctrl-Q and Ctrl-S reach the field editor.
    raw();
    KeepSignalKeys();
    def_prog_mode();
    noecho();
    nonl();
    meta(stdscr, TRUE);
    keypad(stdscr, TRUE);
    set_escdelay(kEscapeDelayMilliseconds);
    DefineMissingKeys();
    block_shape_ = CursorShapeBytes(kShapeBlinkingBlock);
    underline_shape_ = CursorShapeBytes(kShapeBlinkingUnderline);
    if (has_colors()) {
      start_color();
      const bool pairs_for_all = COLOR_PAIRS > kColourCombinations;
      colour_mode_ = COLORS >= kBaseColours + kBrightColourOffset && pairs_for_all
                         ? ColourMode::kSixteen
                         : ColourMode::kBoldForBright;
    }
    pair_numbers_.fill(-1);
  }

  // The next byte or key code curses has, or nothing once `timeout_ms`
  // (kNoTimeLimit: none) has passed. Curses may hold bytes it has read
  // already, so it is asked first; the wait itself is a poll that a signal
  // the program notes ends at once.
  std::optional<int> NextInput(int timeout_ms) {
    for (;;) {
      ThrowIfInterrupted();
      timeout(0);
      const int held = getch();
      if (held != ERR) return held;
      if (timeout_ms == 0) return std::nullopt;
      const InputWait seen = WaitForInput(STDIN_FILENO, timeout_ms);
      if (seen == InputWait::kTimedOut) return std::nullopt;
      if (seen == InputWait::kOtherSignal) continue;
      timeout(-1);
      errno = 0;
      const int key = getch();
      if (key != ERR) return key;
      if (errno == EINTR) continue;
      // The keyboard is gone: its input ended, or reading it failed.
      RaiseError(errno == 0 ? kInputPastEnd : kDeviceIoError);
    }
  }

  void DefineMissingKeys() {
    int code = kFirstOwnKeyCode;
    for (const KeySequence& key : kCtrlKeySequences) {
      if (TerminfoString(key.key_name) != nullptr || key_defined(key.sequence) != 0) continue;
      while (has_key(code)) ++code;
      define_key(key.sequence, code);
      own_key_names_.emplace(code, key.key_name);
      ++code;
    }
  }

  std::string KeyName(int code) const {
    const auto own = own_key_names_.find(code);
    if (own != own_key_names_.end()) return own->second;
    const char* name = keyname(code);
    return name != nullptr ? name : "";
  }

  void Draw() {
    if (LINES < kScreenRows || COLS < kScreenColumns) {
      DrawEnlargeRequest();
    } else {
      DrawCells();
    }
    refresh();
    SendCursorShape();
  }

  void DrawEnlargeRequest() {
    erase();
    const int length = static_cast<int>(sizeof(kEnlargeRequest) - 1);
    const int column = COLS > length ? (COLS - length) / 2 : 0;
    mvaddnstr((LINES - 1) / 2, column, kEnlargeRequest, COLS - column);
    curs_set(kCursorInvisible);
    clear_first_ = true;
  }

  void DrawCells() {
    // A larger terminal shows the screen at its top left and blanks around it.
    if (clear_first_) erase();
    clear_first_ = false;
    for (int row = 0; row < kScreenRows; ++row) {
      for (int column = 0; column < kScreenColumns; ++column) {
        DrawCell(row, column, cells_[row * kScreenColumns + column]);
      }
    }
    ShowCursor();
  }

  void DrawCell(int row, int column, const Cell& cell) {
    const wchar_t glyph[] = {static_cast<wchar_t>(Cp437Glyph(cell.code)), L'\0'};
    attr_t attributes = A_NORMAL;
    short pair = 0;
    const int foreground = cell.attribute & kForegroundMask;
    const int background = (cell.attribute >> kBackgroundShift) & kBackgroundMask;
    const bool bright = (foreground & kBrightForeground) != 0;
    switch (colour_mode_) {
      case ColourMode::kSixteen:
        pair = PairFor(kCursesColourForPc[foreground & (kBaseColours - 1)] +
                           (bright ? kBrightColourOffset : 0),
                       kCursesColourForPc[background]);
        break;
      case ColourMode::kBoldForBright:
        pair = PairFor(kCursesColourForPc[foreground & (kBaseColours - 1)],
                       kCursesColourForPc[background]);
        if (bright) attributes |= A_BOLD;
        break;
      case ColourMode::kNone:
        // Without colours a coloured background (a menu bar, a form) is
        // shown reversed so that it still stands out.
        if (background != 0) attributes |= A_REVERSE;
        if (bright) attributes |= A_BOLD;
        break;
    }
    if ((cell.attribute & kBlinkBit) != 0) attributes |= A_BLINK;
    cchar_t character;
    setcchar(&character, glyph, attributes, pair, nullptr);
    // At the bottom right corner curses stores the character and then reports
    // that the cursor cannot advance; that is not a failure here.
    mvadd_wch(row, column, &character);
  }

  // Colour pairs are made on first use; white on black is curses' pair 0.
  short PairFor(int foreground, int background) {
    if (foreground == COLOR_WHITE && background == COLOR_BLACK) return 0;
    const int combination = background * (kBaseColours + kBrightColourOffset) + foreground;
    int& number = pair_numbers_[combination];
    if (number < 0) {
      if (next_pair_ >= COLOR_PAIRS) return 0;
      number = next_pair_++;
      init_pair(static_cast<short>(number), static_cast<short>(foreground),
                static_cast<short>(background));
    }
    return static_cast<short>(number);
  }

  void ShowCursor() {
    move(cursor_.row - 1, cursor_.column - 1);
    if (!cursor_.visible) {
      curs_set(kCursorInvisible);
      return;
    }
    const bool tall = cursor_.stop_line - cursor_.start_line >= kTallCursorLines;
    if (block_shape_.empty()) {
      curs_set(tall ? kCursorVeryVisible : kCursorNormal);
      return;
    }
    curs_set(kCursorNormal);
    wanted_shape_ = tall ? &block_shape_ : &underline_shape_;
  }

  // Curses knows nothing of the shape, so its bytes go out after curses has
  // written its own, and only when the shape changes.
  void SendCursorShape() {
    if (wanted_shape_ == nullptr || wanted_shape_ == sent_shape_) return;
    WriteToTerminal(*wanted_shape_);
    sent_shape_ = wanted_shape_;
    NoteCursorShapeChanged(*wanted_shape_);
  }

  SCREEN* screen_;
  ColourMode colour_mode_ = ColourMode::kNone;
  std::map<int, std::string> own_key_names_;
  TypedTextDecoder decoder_;
  std::array<int, kColourCombinations> pair_numbers_{};
  int next_pair_ = 1;
  std::string block_shape_;
  std::string underline_shape_;
  const std::string* wanted_shape_ = nullptr;
  const std::string* sent_shape_ = nullptr;
  bool clear_first_ = true;
  bool presented_ = false;
  ScreenCells cells_{};
  CursorState cursor_{};
};

}  // namespace

std::unique_ptr<Terminal> OpenNcursesTerminal() {
  if (TerminalRestoreArmed()) throw std::logic_error("the terminal is already open");
  UseUtf8CharacterType();
  // The restore handlers go in before curses starts, which keeps curses' own
  // handlers for those signals out (they would exit instead of re-raising).
  SCREEN* screen = PrepareTerminalRestore() ? newterm(nullptr, stdout, stdin) : nullptr;
  if (screen == nullptr) {
    RemoveTerminalRestore();
    const char* type = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use this terminal (TERM=") +
                             (type != nullptr ? type : "") + ")");
  }
  ArmTerminalRestore();
  return std::make_unique<NcursesTerminal>(screen);
}

}  // namespace tallyroot
