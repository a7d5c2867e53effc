#include "platform/terminal/terminal_ncurses.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/error_numbers.h"
#include "platform/interruption.h"
#include "platform/run_time_error.h"
#include "platform/terminal/escape_delay.h"
#include "platform/terminal/key_decode.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/show_pacer.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminfo_bytes.h"
#include "platform/terminal/window_size.h"

namespace tallyroot {

namespace {

constexpr int kNoTimeLimit = -1;
constexpr char kEnlargeRequest[] = "Please enlarge the window to 80x25";
// Output that comes faster than this is shown at this pace, the latest state
// each time; the eye sees no difference, the terminal gets far less to do.
constexpr auto kShowInterval = std::chrono::milliseconds(5);

constexpr int kBaseColours = 8;
constexpr int kForegrounds = 16;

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

// The bytes the painter sends, from the terminal's own description.
PaintCapabilities ReadPaintCapabilities() {
  PaintCapabilities capabilities;
  capabilities.clear_screen = SendableCapabilities({"clear"});
  capabilities.reset = SendableCapabilities({"sgr0"});
  capabilities.bold = SendableCapabilities({"bold"});
  capabilities.blink = SendableCapabilities({"blink"});
  capabilities.reverse = SendableCapabilities({"rev"});
  for (int colour = 0; colour < kForegrounds; ++colour) {
    capabilities.foreground[colour] = ParameterBytes("setaf", colour);
  }
  for (int colour = 0; colour < kBaseColours; ++colour) {
    capabilities.background[colour] = ParameterBytes("setab", colour);
  }
  capabilities.move = [](int row, int column) { return ParameterBytes("cup", row, column); };
  capabilities.corner_scrolls = TerminfoFlag("am") && !TerminfoFlag("xenl");
  capabilities.margins_off = SendableCapabilities({"rmam"});
  capabilities.margins_on = SendableCapabilities({"smam"});
  return capabilities;
}

ColourMode ChooseColourMode() {
  if (TerminfoString("setaf") == nullptr || TerminfoString("setab") == nullptr) {
    return ColourMode::kNone;
  }
  const int colours = TerminfoNumber("colors");
  if (colours >= kForegrounds) return ColourMode::kSixteen;
  return colours >= kBaseColours ? ColourMode::kBoldForBright : ColourMode::kNone;
}

// How the cursor looks: hidden, or visible and thin or tall.
enum class CursorLook { kUnknown, kHidden, kThin, kTall };

CursorLook LookOf(const CursorState& cursor) {
  if (!cursor.visible) return CursorLook::kHidden;
  return cursor.stop_line - cursor.start_line >= kTallCursorLines ? CursorLook::kTall
                                                                  : CursorLook::kThin;
}

class NcursesTerminal : public Terminal {
 public:
  explicit NcursesTerminal(SCREEN* screen)
      : screen_(screen),
        painter_(ReadPaintCapabilities(), ChooseColourMode()),
        pacer_(kShowInterval, [this] { ShowWanted(); }) {
    SetUp();
  }
  ~NcursesTerminal() override {
    // The last state is shown before the terminal is given back.
    pacer_.Finish();
    EndCursesNow();
    delscreen(screen_);
    RemoveTerminalRestore();
    StopNotingWindowResizes();
  }
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // The console presents after every output and before every key take, also
  // while it polls: an unchanged screen needs nothing, and a burst of output
  // is shown at the pacer's rate. A change of the cursor's look is shown at
  // once: curses keeps the look, and only the program's own thread may call
  // curses. A change of the window's size is followed here too, so a walk
  // that reads no key for a long time still shows the screen its window
  // can hold.
  void Present(const ScreenCells& cells, const CursorState& cursor) override {
    FollowResize();
    pacer_.Update([&] {
      if (presented_ && cells == wanted_cells_ && cursor == wanted_cursor_) {
        return ShowPacer::Show::kNothing;
      }
      presented_ = true;
      wanted_cells_ = cells;
      wanted_cursor_ = cursor;
      return LookOf(cursor) != shown_look_ ? ShowPacer::Show::kNow : ShowPacer::Show::kPaced;
    });
  }

  std::string TakeKeyText(bool wait) override {
    if (wait) pacer_.Flush();
    for (;;) {
      // The bytes of one character come together; one that waits alone for
      // the rest is dropped once they do not follow.
      const int patience = decoder_.Pending() ? escape_delay_ : wait ? kNoTimeLimit : 0;
      const std::optional<int> input = NextInput(patience);
      if (!input) {
        if (decoder_.Flush()) {
          Bell();
          continue;
        }
        return {};
      }
      if (*input == KEY_RESIZE) {
        FollowResize();
        continue;
      }
      std::string text;
      if (*input >= KEY_MIN) {
        if (decoder_.Flush()) Bell();
        text = KeyTextForKeyName(KeyName(*input));
      } else {
        const TypedTextDecoder::Step step = decoder_.Take(static_cast<std::uint8_t>(*input));
        if (step.dropped) Bell();
        text = step.key_text;
      }
      if (!text.empty()) return text;
    }
  }

  // A terminal bell has neither pitch nor length.
  void Tone(int, int) override { Bell(); }

 private:
  void Bell() {
    pacer_.Exclusive([] { beep(); });
  }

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
    // Curses waits this long for the rest of a cursor key after its Esc.
    set_escdelay(escape_delay_);
    DefineMissingKeys();
    block_shape_ = CursorShapeBytes(kShapeBlinkingBlock);
    underline_shape_ = CursorShapeBytes(kShapeBlinkingUnderline);
    // Curses starts its screen (the alternate screen, cleared) and from then
    // on has nothing to show: the painter writes every cell. Leaving the
    // cursor where it is keeps a key read's own refresh from moving it.
    leaveok(stdscr, TRUE);
    refresh();
    // The console starts with the cursor hidden; hidden now, its first
    // screens need no show of their own for it.
    curs_set(kCursorInvisible);
    shown_look_ = CursorLook::kHidden;
    TakeTerminalSize();
    g_open_terminal = this;
    SetSuspension(SuspendOpenTerminal);
  }

  // Ctrl-Z, once noticed: the program stops with the terminal restored, and
  // when continued the whole screen is shown again, since the shell has used
  // the terminal meanwhile. The pacer shows nothing while the terminal is the
  // shell's.
  static void SuspendOpenTerminal() {
    NcursesTerminal& terminal = *g_open_terminal;
    terminal.pacer_.Exclusive([&terminal] {
      StopWithTerminalRestored();
      terminal.sent_shape_ = nullptr;
    });
    terminal.RedrawAll();
  }

  // The next byte or key code curses has, or nothing once `timeout_ms`
  // (kNoTimeLimit: none) has passed. Curses may hold bytes it has read
  // already, so it is asked first; the wait itself is a poll that a signal
  // the program notes ends at once.
  std::optional<int> NextInput(int timeout_ms) {
    for (;;) {
      ThrowIfInterrupted();
      if (WindowResizeNoted()) return KEY_RESIZE;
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

  // A change of the window's size, once noted: curses takes the new size
  // (and queues a KEY_RESIZE of its own, which then finds nothing noted),
  // and the screen is drawn again for it.
  void FollowResize() {
    if (!TakeWindowResize()) return;
    const std::optional<WindowSize> size = TerminalWindowSize();
    if (size) {
      pacer_.Exclusive([&size] { resizeterm(size->rows, size->columns); });
    }
    RedrawAll();
  }

  // Shows the screen again whole from the last cells presented: after a
  // resize, or when the terminal may have lost what it showed.
  void RedrawAll() {
    pacer_.Exclusive([this] {
      // Curses settles its own idea of the screen (it may clear it).
      refresh();
      TakeTerminalSize();
      shown_look_ = CursorLook::kUnknown;
      if (too_small_) {
        DrawEnlargeRequest();
      } else if (presented_) {
        ShowWanted();
      }
    });
  }

  void TakeTerminalSize() {
    shown_.valid = false;
    shown_.terminal_rows = LINES;
    shown_.terminal_columns = COLS;
    too_small_ = LINES < kScreenRows || COLS < kScreenColumns;
  }

  // Called by the pacer, with its lock held. A larger terminal shows the
  // screen at its top left and blanks around it.
  void ShowWanted() {
    if (too_small_) return;
    bytes_.clear();
    painter_.Paint(wanted_cells_, wanted_cursor_.row, wanted_cursor_.column, shown_, bytes_);
    WriteToTerminal(bytes_);
    ShowCursorLook();
  }

  void DrawEnlargeRequest() {
    const int length = static_cast<int>(sizeof(kEnlargeRequest) - 1);
    const int column = COLS > length ? (COLS - length) / 2 : 0;
    WriteToTerminal(SendableCapabilities({"sgr0", "clear"}) +
                    ParameterBytes("cup", (LINES - 1) / 2, column) +
                    std::string(kEnlargeRequest, std::min(length, COLS - column)));
    curs_set(kCursorInvisible);
    shown_look_ = CursorLook::kHidden;
  }

  void ShowCursorLook() {
    const CursorLook look = LookOf(wanted_cursor_);
    if (look == shown_look_) return;
    shown_look_ = look;
    if (look == CursorLook::kHidden) {
      curs_set(kCursorInvisible);
      return;
    }
    if (block_shape_.empty()) {
      curs_set(look == CursorLook::kTall ? kCursorVeryVisible : kCursorNormal);
      return;
    }
    curs_set(kCursorNormal);
    SendCursorShape(look == CursorLook::kTall ? &block_shape_ : &underline_shape_);
  }

  // Curses knows nothing of the shape, so its bytes go out after curses has
  // written its own, and only when the shape changes.
  void SendCursorShape(const std::string* shape) {
    if (shape == sent_shape_) return;
    WriteToTerminal(*shape);
    sent_shape_ = shape;
    NoteCursorShapeChanged();
  }

  static inline NcursesTerminal* g_open_terminal = nullptr;

  SCREEN* screen_;
  const int escape_delay_ = EscapeDelayMilliseconds(std::getenv("ESCDELAY"));
  std::map<int, std::string> own_key_names_;
  TypedTextDecoder decoder_;
  std::string block_shape_;
  std::string underline_shape_;
  const std::string* sent_shape_ = nullptr;
  // Under the pacer's lock from here on.
  ScreenPainter painter_;
  ShownScreen shown_;
  CursorLook shown_look_ = CursorLook::kUnknown;
  bool too_small_ = false;
  bool presented_ = false;
  ScreenCells wanted_cells_{};
  CursorState wanted_cursor_{};
  std::string bytes_;
  ShowPacer pacer_;
};

}  // namespace

std::unique_ptr<Terminal> OpenNcursesTerminal() {
  if (TerminalRestoreArmed()) throw std::logic_error("the terminal is already open");
  UseUtf8CharacterType();
  // The restore handlers go in before curses starts, which keeps curses' own
  // handlers for those signals out (they would exit instead of re-raising).
  // Likewise the window size handler, which leaves curses none of its own:
  // the back end follows a resize itself, at its presents and key waits.
  SCREEN* screen = nullptr;
  if (PrepareTerminalRestore()) {
    NoteWindowResizes();
    screen = newterm(nullptr, stdout, stdin);
  }
  if (screen == nullptr) {
    RemoveTerminalRestore();
    StopNotingWindowResizes();
    const char* type = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use this terminal (TERM=") +
                             (type != nullptr ? type : "") + ")");
  }
  ArmTerminalRestore();
  return std::make_unique<NcursesTerminal>(screen);
}

}  // namespace tallyroot
