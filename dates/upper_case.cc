/*
 * Folds ASCII letters to capitals in a copy of the text.
 */
#include "dates/upper_case.h"

namespace tallyroot {

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // No locale is consulted.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace tallyroot
