#pragma once

#include <cstdint>
#include <string>

#include "console/text_console.h"

namespace tallyroot {

// Why the field editor returned.
using EditExit = std::int16_t;
inline constexpr EditExit kExitNext = 0;       // Enter, Tab
inline constexpr EditExit kExitPrevious = -2;  // Shift-Tab
inline constexpr EditExit kExitUp = 1;
inline constexpr EditExit kExitDown = -1;
inline constexpr EditExit kExitSearch = 100;  // F1
inline constexpr EditExit kExitQuit = -100;   // F2

// State that lives from one call of the editor to the next.
struct FieldEditorMemory {
  bool ctrl_q = false;
};

// Edits `text` in place at the cursor (the field's first cell) with at most
// `maximum_length` characters, until an exit key; `exit` tells which. On
// return trailing blanks are removed from `text`.
void FieldEditor(Console& console, FieldEditorMemory& memory, std::string& text, EditExit& exit,
                 int maximum_length);

}  // namespace tallyroot
