#include <cstdint>
#include <string>

#include "console/screen_writing.h"
#include "console/text_console.h"

namespace tallyroot {

namespace {

// A key text read as a little-endian word: the character code of an ordinary
// key, the scan code times 256 after the zero byte of an extended key.
KeyCode KeyCodeOf(const std::string& key_text) {
  const auto byte = [&](std::size_t index) {
    return index < key_text.size() ? static_cast<std::uint8_t>(key_text[index]) : 0;
  };
  return static_cast<KeyCode>(byte(0) | (byte(1) << 8));
}

}  // namespace

KeyCode PollKey(Console& console) {
  PresentScreen(console);
  return KeyCodeOf(console.terminal.TakeKeyText(false));
}

KeyCode WaitKey(Console& console) { return KeyCodeOf(WaitKeyText(console)); }

std::string WaitKeyText(Console& console) {
  for (;;) {
    PresentScreen(console);
    std::string key_text = console.terminal.TakeKeyText(true);
    if (!key_text.empty()) return key_text;
  }
}

}  // namespace tallyroot
