#pragma once

#include <string_view>

#include "console/text_console.h"
#include "database/records.h"

namespace tallyroot {

// Clears the screen in the current colours and draws the empty
// "Individual Search" form on rows 1-21; the cursor ends on row 22.
void DrawIndividualForm(Console& console);

// Writes one individual's names, sex, dates and places into the drawn form in
// the given colours (21 name reads from NAME2.DAT in `folder`).
void ShowIndividual(Console& console, std::string_view folder, int foreground, int background,
                    const IndividualRecord& record);

}  // namespace tallyroot
