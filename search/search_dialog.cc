#include "search/search_dialog.h"

#include "dates/upper_case.h"

namespace tallyroot {

void SetColours(Console& console, TextColours colours) {
  SetColor(console, colours.foreground, colours.background);
}

std::string WaitAnswer(Console& console) { return UpperCase(WaitKeyText(console)); }

}  // namespace tallyroot
