#pragma once

#include <optional>
#include <string_view>

#include "console/text_console.h"

namespace tallyroot {

// What every screen of the program shares.

// The normal pair for forms, prompts, report lines and the help page; the
// message pair for messages, questions and the report header; the pair of
// the backdrop behind the menus.
inline constexpr ColourPair kNormalColours{7, 1};
inline constexpr ColourPair kMessageColours{14, 4};
inline constexpr ColourPair kBackdropColours{7, 0};

// Messages and questions stand on this row.
inline constexpr int kMessageRow = 23;

// The answer a key text gives to a Y/N question: true for Y or y, false for
// N or n, nothing for any other key (extended keys included).
std::optional<bool> YesNoAnswer(std::string_view key_text);

// Waits until a key answers a Y/N question, passing over every other key;
// true for Y. The keys are not shown.
bool WaitYesOrNo(Console& console);

}  // namespace tallyroot
