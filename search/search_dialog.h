#pragma once

#include <string>

#include "console/text_console.h"

namespace tallyroot {

// Small pieces shared by the search form and the scan.

// The row of the search's messages and questions.
inline constexpr int kQuestionRow = 23;

// Waits for one key, not shown, and gives its key text in capitals.
std::string WaitAnswer(Console& console);

}  // namespace tallyroot
