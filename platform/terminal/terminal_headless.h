#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/terminal/terminal.h"

namespace tallyroot {

// Raised when the program waits for a key and the script has none left:
// a test's keys have run out, so the run stops instead of hanging.
struct KeysExhausted : std::runtime_error {
  KeysExhausted() : std::runtime_error("the key script has run out") {}
};

// The terminal of the tests: keys come from a script, and what was shown,
// sounded and asked for can be read back.
//
// Key script: every character is one ordinary key (its byte), except names in
// braces: {Enter} {Esc} {Tab} {ShiftTab} {Backspace} {Up} {Down} {Left}
// {Right} {Home} {End} {Ins} {Del} {CtrlLeft} {CtrlRight} {CtrlEnd} {F1}..{F10}
// {CtrlQ} {CtrlY} {CtrlC} {CtrlA}, {{ for a brace, and {#NNN} for the byte NNN.
// A script that names an unknown key throws std::invalid_argument.
class HeadlessTerminal : public Terminal {
 public:
  explicit HeadlessTerminal(std::string_view script = "");

  // Adds the keys of `script` behind those still waiting.
  void Type(std::string_view script);
  bool KeysLeft() const { return !keys_.empty(); }

  void Present(const ScreenCells& cells, const CursorState& cursor) override;
  std::string TakeKeyText(bool wait) override;
  void Tone(int frequency, int ticks) override;

  int tones() const { return tones_; }
  int presents() const { return presents_; }
  const ScreenCells& presented_cells() const { return presented_cells_; }
  const CursorState& presented_cursor() const { return presented_cursor_; }

 private:
  std::deque<std::string> keys_;
  int tones_ = 0;
  int presents_ = 0;
  ScreenCells presented_cells_{};
  CursorState presented_cursor_{};
};

}  // namespace tallyroot
