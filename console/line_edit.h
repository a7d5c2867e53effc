#pragma once

#include <cstddef>
#include <string>

#include "console/keys.h"

namespace tallyroot {

// The most characters a typed line holds.
inline constexpr std::size_t kLongestTypedLine = 255;

// A line being typed: its text, the cursor's place in it (0 to its length)
// and whether characters are inserted or overwrite.
struct LineEdit {
  std::string text;
  std::size_t cursor = 0;
  bool inserting = false;
};

enum class LineKeyResult { kEdited, kRefused, kEntered };

// Applies one key of the line entry: characters, Ins, Left, Right, Home, End,
// Ctrl-Left, Ctrl-Right, Backspace, Del, Ctrl-End, Esc, Tab and Enter; other
// keys change nothing. kRefused: a character did not fit.
LineKeyResult ApplyLineKey(LineEdit& edit, KeyCode key);

}  // namespace tallyroot
