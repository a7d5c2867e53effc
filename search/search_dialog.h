#pragma once

#include <string>

#include "console/text_console.h"

namespace tallyroot {

// Small pieces shared by the search form and the scan.

// A foreground on a background.
struct ColourPair {
  int foreground;
  int background;
};

// The row of the search's messages and questions.
inline constexpr int kQuestionRow = 23;

void SetColours(Console& console, ColourPair colours);
// Waits for one key, not shown, and gives its key text in capitals.
std::string WaitAnswer(Console& console);

}  // namespace tallyroot
