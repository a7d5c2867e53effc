#pragma once

#include <string_view>

#include "console/field_editor.h"
#include "console/text_console.h"
#include "search/search_criteria.h"

namespace tallyroot {

// How the user left the search form: F1 to scan, or Y to "Are you sure?".
enum class FormOutcome { kSearch, kQuit };

// Resets `criteria`, draws the "Individual Search" form with its F1/F2 line
// and lets the user fill it field by field; names and places are looked up
// in NAME2.DAT in `folder` as their fields are left.
FormOutcome FillSearchForm(Console& console, FieldEditorMemory& editor_memory,
                           std::string_view folder, SearchCriteria& criteria, ColourPair normal,
                           ColourPair message);

}  // namespace tallyroot
