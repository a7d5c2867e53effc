#pragma once

#include "console/text_console.h"

namespace tallyroot {

// The shaded screen with the title and trademark notice behind every menu;
// leaves the colours 7 on 0.
void DrawBackdrop(Console& console);

}  // namespace tallyroot
