/*
 * Feeds scripted key presses to a program and records what it presents, so that a test can run it
 * without a screen. A script is turned into key texts when it is handed over, and these wait in a
 * queue that TakeKeyText empties from the front. Present keeps only the latest cells and cursor,
 * while the counters add up over the whole run.
 */
#include "platform/terminal/terminal_headless.h"

#include <map>
#include <vector>

#include "platform/terminal/scan_codes.h"

namespace tallyroot {

namespace {

constexpr int kScriptFunctionKeys = 10;

using KeyNames = std::map<std::string, std::string, std::less<>>;

KeyNames MakeNamedKeys() {
  KeyNames keys = {
      {"Enter", "\r"},
      {"Esc", "\x1b"},
      {"Tab", "\t"},
      {"Backspace", "\b"},
      {"CtrlA", "\x01"},
      {"CtrlC", "\x03"},
      {"CtrlQ", "\x11"},
      {"CtrlY", "\x19"},
      {"ShiftTab", ExtendedKeyText(kScanShiftTab)},
      {"Home", ExtendedKeyText(kScanHome)},
      {"Up", ExtendedKeyText(kScanUp)},
      {"Left", ExtendedKeyText(kScanLeft)},
      {"Right", ExtendedKeyText(kScanRight)},
      {"End", ExtendedKeyText(kScanEnd)},
      {"Down", ExtendedKeyText(kScanDown)},
      {"Ins", ExtendedKeyText(kScanIns)},
      {"Del", ExtendedKeyText(kScanDel)},
      {"CtrlLeft", ExtendedKeyText(kScanCtrlLeft)},
      {"CtrlRight", ExtendedKeyText(kScanCtrlRight)},
      {"CtrlEnd", ExtendedKeyText(kScanCtrlEnd)},
  };
  // F1 to F10 have consecutive scan codes.
  for (int key = 0; key < kScriptFunctionKeys; ++key) {
    // Key 0 gives F1 with 0x3B, key 9 gives F10 with 0x44.
    keys.emplace("F" + std::to_string(key + 1), ExtendedKeyText(kScanF1 + key));
  }
  return keys;
}

const KeyNames& NamedKeys() {
  static const KeyNames keys = MakeNamedKeys();
  return keys;
}

// In "a{F2}" the brace at index 1 closes at 4, so the name is the two characters from index 2; the
// result is "a", then a zero byte and 0x3C.
std::vector<std::string> KeyTextsFromScript(std::string_view script) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      texts.emplace_back(1, script[i]);
      continue;
    }
    // Tested before the search for a closing brace, which would otherwise take the second brace as
    // part of a name.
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

// The whole script is decoded before the first key is queued, so one that throws adds none of its
// keys.
void HeadlessTerminal::Type(std::string_view script) {
  for (std::string& text : KeyTextsFromScript(script)) keys_.push_back(std::move(text));
}

void HeadlessTerminal::Present(const ScreenCells& cells, const CursorState& cursor) {
  // Counts unchanged screens too.
  ++presents_;
  presented_cells_ = cells;
  presented_cursor_ = cursor;
}

std::string HeadlessTerminal::TakeKeyText(bool wait) {
  if (keys_.empty()) {
    if (wait) throw KeysExhausted();
    return {};
  }
  std::string text = std::move(keys_.front());
  keys_.pop_front();
  return text;
}

void HeadlessTerminal::Tone(int, int) { ++tones_; }

}  // namespace tallyroot
