/*
 * Stands in for a terminal by taking keys from a script and keeping what it is shown, with no
 * device behind it. A script is split into key texts that join a queue, and key takes remove them
 * from the front in typed order. Presents and tones draw and sound nothing; they update counts and
 * the last screen and cursor.
 */
#include "platform/terminal_headless.h"

#include <map>
#include <vector>

namespace tallyroot {

namespace {

// The zero byte comes first and marks an extended key; the braces build a two-character string, so
// the zero does not end it.
std::string Extended(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

const std::map<std::string, std::string, std::less<>>& NamedKeys() {
  static const std::map<std::string, std::string, std::less<>> keys = {
      {"Enter", "\r"},
      {"Esc", "\x1b"},
      {"Tab", "\t"},
      {"Backspace", "\b"},
      {"CtrlA", "\x01"},
      {"CtrlC", "\x03"},
      {"CtrlQ", "\x11"},
      {"CtrlY", "\x19"},
      {"ShiftTab", Extended(0x0F)},
      {"F1", Extended(0x3B)},
      {"F2", Extended(0x3C)},
      {"F3", Extended(0x3D)},
      {"F4", Extended(0x3E)},
      {"F5", Extended(0x3F)},
      {"F6", Extended(0x40)},
      {"F7", Extended(0x41)},
      {"F8", Extended(0x42)},
      {"F9", Extended(0x43)},
      {"F10", Extended(0x44)},
      {"Home", Extended(0x47)},
      {"Up", Extended(0x48)},
      {"Left", Extended(0x4B)},
      {"Right", Extended(0x4D)},
      {"End", Extended(0x4F)},
      {"Down", Extended(0x50)},
      {"Ins", Extended(0x52)},
      {"Del", Extended(0x53)},
      {"CtrlLeft", Extended(0x73)},
      {"CtrlRight", Extended(0x74)},
      {"CtrlEnd", Extended(0x75)},
  };
  return keys;
}

// In "a{F1}" the brace is at 1 and the close at 4, so the name is the two characters from 2. "{{"
// types one brace, and "{#27}" the single byte 27.
std::vector<std::string> KeyTextsFromScript(std::string_view script) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      texts.emplace_back(1, script[i]);
      continue;
    }
    if (i + 1 < script.size() && script[i + 1] == '{') {
      texts.emplace_back("{");
      ++i;
      continue;
    }
    const std::size_t close = script.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name in script");
    const std::string_view name = script.substr(i + 1, close - i - 1);
    if (!name.empty() && name[0] == '#') {
      texts.emplace_back(1, static_cast<char>(std::stoi(std::string(name.substr(1)))));
    } else {
      const auto found = NamedKeys().find(name);
      if (found == NamedKeys().end()) {
        throw std::invalid_argument("unknown key name in script: " + std::string(name));
      }
      texts.push_back(found->second);
    }
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return texts;
}

}  // namespace

HeadlessTerminal::HeadlessTerminal(std::string_view script) { Type(script); }

void HeadlessTerminal::Type(std::string_view script) {
  // The whole script is parsed before the first push, so a malformed one throws with the queue
  // unchanged.
  for (std::string& text : KeyTextsFromScript(script)) keys_.push_back(std::move(text));
}

void HeadlessTerminal::Present(const ScreenCells& cells, const CursorState& cursor) {
  // Counts repeats of an unchanged screen too.
  ++presents_;
  presented_cells_ = cells;
  presented_cursor_ = cursor;
}

std::string HeadlessTerminal::TakeKeyText(bool wait) {
  if (keys_.empty()) {
    // With no keys left a wait could never end, so it throws; a poll gets an empty text.
    if (wait) throw KeysExhausted();
    return {};
  }
  std::string text = std::move(keys_.front());
  keys_.pop_front();
  return text;
}

void HeadlessTerminal::Tone(int, int) { ++tones_; }

}  // namespace tallyroot
