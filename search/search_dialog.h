#pragma once

#include <string>

#include "console/text_console.h"

namespace tallyroot {

// Small pieces shared by the search form and the scan.

// A foreground on a background, as the search is handed its two pairs. Named
// apart from the main flow's own pair type, which this layer cannot include,
// so that the two never clash in one program.
struct TextColours {
  int foreground;
  int background;
};

// The row of the search's messages and questions.
inline constexpr int kQuestionRow = 23;

void SetColours(Console& console, TextColours colours);
// Waits for one key, not shown, and gives its key text in capitals.
std::string WaitAnswer(Console& console);

}  // namespace tallyroot
