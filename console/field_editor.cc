#include "console/field_editor.h"

#include <algorithm>
#include <cstddef>

namespace tallyroot {

namespace {

constexpr char kBlank = ' ';
// Cursor shapes as scan lines of the cell: a low underline while inserting,
// a tall block while overwriting.
constexpr int kInsertStartLine = 6;
constexpr int kOverwriteStartLine = 1;
constexpr int kStopLine = 7;
constexpr KeyCode kFirstPrintable = 32;
constexpr KeyCode kLastPrintable = 255;
constexpr char kClearToEndLetter = 'y';

// One call's editing state. The text keeps its length through every key
// except typing in insert mode and Esc; the cursor runs from 0 to the length.
struct Edit {
  std::string text;
  int cursor = 0;
  bool insert = true;
  int maximum_length = 0;
};

int Length(const Edit& edit) { return static_cast<int>(edit.text.size()); }
std::size_t At(int position) { return static_cast<std::size_t>(position); }

// A position behind the last character counts as a non-blank.
bool BlankAt(const Edit& edit, int position) {
  return position < Length(edit) && edit.text[At(position)] == kBlank;
}

void WordRight(Edit& edit) {
  const int last = Length(edit) - 1;
  while (edit.cursor < last && !BlankAt(edit, edit.cursor)) ++edit.cursor;
  while (edit.cursor < last && BlankAt(edit, edit.cursor)) ++edit.cursor;
}

// Skips back over the current word and the blanks before it to the start of
// the word before.
void WordLeft(Edit& edit) {
  while (edit.cursor > 0 && !BlankAt(edit, edit.cursor)) --edit.cursor;
  while (edit.cursor > 0 && BlankAt(edit, edit.cursor)) --edit.cursor;
  while (edit.cursor > 0 && !BlankAt(edit, edit.cursor)) --edit.cursor;
  if (edit.cursor > 0) ++edit.cursor;
}

void Type(Console& console, FieldEditorMemory& memory, Edit& edit, char character) {
  if (edit.insert) {
    edit.text.insert(At(edit.cursor), 1, character);
    const int limit = std::max(edit.maximum_length, 0);
    if (Length(edit) > limit) {
      // A full field loses its last character.
      edit.text.resize(At(limit));
      // Only an entry text already longer than the limit can leave the
      // cursor behind the cut; keep it on the text.
      edit.cursor = std::min(edit.cursor, limit);
    }
  } else if (edit.cursor < Length(edit)) {
    edit.text[At(edit.cursor)] = character;
  }

  if (edit.cursor < Length(edit)) {
    ++edit.cursor;
  } else {
    ShortTone(console);
  }

  // Ctrl-Q y clears from the y to the end of the field. With the cursor on
  // position 0 no y was stored and there is nothing to clear.
  if (character == kClearToEndLetter && memory.ctrl_q && edit.cursor > 0) {
    --edit.cursor;
    std::fill(edit.text.begin() + edit.cursor, edit.text.end(), kBlank);
  }
  memory.ctrl_q = false;
}

// Esc shows the entry text again; the cells of a longer edited text are
// blanked so that the screen shows what the field holds.
void RestoreEntry(Console& console, Edit& edit, const std::string& entry, int row, int column) {
  if (edit.text.size() > entry.size()) {
    Locate(console, row, column + static_cast<int>(entry.size()), kCursorHidden);
    PrintText(console, kToScreen, std::string(edit.text.size() - entry.size(), kBlank), false);
  }
  edit.text = entry;
  edit.cursor = 0;
  edit.insert = true;
}

}  // namespace

void FieldEditor(Console& console, FieldEditorMemory& memory, std::string& text, EditExit& exit,
                 int maximum_length) {
  const int row = CursorRow(console);
  const int column = CursorColumn(console);
  const std::string entry = text;
  Edit edit{text, 0, true, maximum_length};

  bool done = false;
  while (!done) {
    Locate(console, row, column, kCursorHidden);
    PrintText(console, kToScreen, edit.text, false);
    Locate(console, row, column + edit.cursor, kCursorShown,
           edit.insert ? kInsertStartLine : kOverwriteStartLine, kStopLine);

    const KeyCode key = WaitKey(console);
    const int length = Length(edit);
    if (key == kKeyIns) {
      edit.insert = !edit.insert;
    } else if (key == kKeyBackspace) {
      if (edit.cursor > 0) {
        --edit.cursor;
        edit.text.erase(At(edit.cursor), 1);
        edit.text.push_back(kBlank);
      }
    } else if (key == kKeyDel) {
      if (edit.cursor < length) {
        edit.text.erase(At(edit.cursor), 1);
        edit.text.push_back(kBlank);
      }
    } else if (key == kKeyUp) {
      exit = kExitUp;
      done = true;
    } else if (key == kKeyDown) {
      exit = kExitDown;
      done = true;
    } else if (key == kKeyLeft) {
      if (edit.cursor > 0) --edit.cursor;
    } else if (key == kKeyRight) {
      if (edit.cursor < length - 1) ++edit.cursor;
    } else if (key == kKeyEnter || key == kKeyTab) {
      exit = kExitNext;
      done = true;
    } else if (key == kKeyShiftTab) {
      exit = kExitPrevious;
      done = true;
    } else if (key == kKeyHome) {
      edit.cursor = 0;
    } else if (key == kKeyEnd) {
      edit.cursor = std::max(length - 1, 0);
    } else if (key == kKeyCtrlRight) {
      WordRight(edit);
    } else if (key == kKeyCtrlLeft) {
      WordLeft(edit);
    } else if (key == kKeyCtrlY) {
      edit.text.assign(At(length), kBlank);
      edit.cursor = 0;
    } else if (key == kKeyCtrlQ) {
      memory.ctrl_q = true;
    } else if (key == kKeyEsc) {
      RestoreEntry(console, edit, entry, row, column);
    } else if (key == kKeyF1) {
      exit = kExitSearch;
      done = true;
    } else if (key == kKeyF2) {
      exit = kExitQuit;
      done = true;
    } else if (key >= kFirstPrintable && key <= kLastPrintable) {
      Type(console, memory, edit, static_cast<char>(key));
    } else {
      // Every other extended or control key.
      ShortTone(console);
    }
  }

  text = edit.text;
  text.erase(text.find_last_not_of(kBlank) + 1);
}

}  // namespace tallyroot
