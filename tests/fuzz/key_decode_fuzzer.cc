// The keyboard's decoding on any bytes the terminal may send: every key text
// it gives is one the console can take, and after any bytes at all, a typed
// "a" arrives as "a".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/terminal/key_decode.h"

namespace {

// One byte for an ordinary key (never zero), or a zero byte and a scan code.
bool IsKeyText(const std::string& text) {
  if (text.size() == 1) return text[0] != '\0';
  return text.size() == 2 && text[0] == '\0';
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tallyroot::TypedTextDecoder decoder;
  for (std::size_t i = 0; i < size; ++i) {
    const tallyroot::TypedTextDecoder::Step step = decoder.Take(data[i]);
    Check(step.key_text.empty() || IsKeyText(step.key_text));
    // A character is complete or dropped within four bytes.
    Check(step.key_text.empty() || !decoder.Pending());
  }
  const bool was_pending = decoder.Pending();
  Check(decoder.Flush() == was_pending && !decoder.Pending());
  Check(decoder.Take('a').key_text == "a");

  // The same bytes as a key name from the terminal library.
  const std::string name =
      tallyroot::KeyTextForKeyName(std::string_view(reinterpret_cast<const char*>(data), size));
  Check(name.empty() || IsKeyText(name));
  return 0;
}
