#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/field_editor.h"
#include "console/menu_window.h"
#include "console/text_console.h"
#include "database/records.h"

namespace tallyroot {

// Everything the main flow keeps for the whole run and lends to the parts it
// calls. The three menus share one WindowSpec; each overwrites only what it
// needs.
struct ProgramState {
  std::string database_folder;
  std::int32_t highest_rin = 0;
  std::int32_t chosen_rin = 0;
  IndividualRecord individual;
  MarriageRecord marriage;
  WindowSpec window;
  std::vector<std::string> items;
  std::string title;
  std::string footer;
  ColourPair normal;   // kNormalColours once the database menu has set it
  ColourPair message;  // kMessageColours likewise
  FieldEditorMemory editor_memory;
};

}  // namespace tallyroot
