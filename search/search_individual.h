#pragma once

#include <cstdint>
#include <string_view>

#include "console/field_editor.h"
#include "console/text_console.h"
#include "database/records.h"

namespace tallyroot {

// The "Individual Search" dialog: the form, then the scan of INDIV2.DAT.
// `result` (set to 0 by the caller) becomes the RIN the user took, -1 when
// the user gave up, and stays 0 when the scan ended without a choice.
void SearchIndividual(Console& console, FieldEditorMemory& editor_memory, std::string_view folder,
                      std::int32_t& result, int normal_foreground, int normal_background,
                      int message_foreground, int message_background, IndividualRecord& record);

}  // namespace tallyroot
