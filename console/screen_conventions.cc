/*
 * Takes key texts until YesNoAnswer gives a value; the loop tests whether the optional is filled,
 * so N also ends it.
 */
#include "console/screen_conventions.h"

#include <string>

namespace tallyroot {

std::optional<bool> YesNoAnswer(std::string_view key_text) {
  if (key_text == "Y" || key_text == "y") return true;
  if (key_text == "N" || key_text == "n") return false;
  return std::nullopt;
}

bool WaitYesOrNo(Console& console) {
  for (;;) {
    if (const std::optional<bool> yes = YesNoAnswer(WaitKeyText(console))) return *yes;
  }
}

}  // namespace tallyroot
