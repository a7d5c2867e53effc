#include "console/line_edit.h"

namespace tallyroot {

namespace {

constexpr KeyCode kFirstCharacter = 32;
constexpr KeyCode kLastCharacter = 255;
constexpr std::size_t kTabStop = 8;

bool Type(LineEdit& edit, char code) {
  const bool grows = edit.inserting || edit.cursor == edit.text.size();
  if (grows && edit.text.size() >= kLongestTypedLine) return false;
  if (grows) {
    edit.text.insert(edit.cursor, 1, code);
  } else {
    edit.text[edit.cursor] = code;
  }
  ++edit.cursor;
  return true;
}

bool IsBlankAt(const LineEdit& edit, std::size_t index) { return edit.text[index] == ' '; }

// To the start of the word left of the cursor; words are runs of non-blanks.
void WordLeft(LineEdit& edit) {
  while (edit.cursor > 0 && IsBlankAt(edit, edit.cursor - 1)) --edit.cursor;
  while (edit.cursor > 0 && !IsBlankAt(edit, edit.cursor - 1)) --edit.cursor;
}

// To the start of the next word, or the end of the text.
void WordRight(LineEdit& edit) {
  while (edit.cursor < edit.text.size() && !IsBlankAt(edit, edit.cursor)) ++edit.cursor;
  while (edit.cursor < edit.text.size() && IsBlankAt(edit, edit.cursor)) ++edit.cursor;
}

// Keys that move the cursor or end the entry leave insert mode.
bool EndsInserting(KeyCode key) {
  switch (key) {
    case kKeyLeft:
    case kKeyRight:
    case kKeyHome:
    case kKeyEnd:
    case kKeyCtrlLeft:
    case kKeyCtrlRight:
    case kKeyCtrlEnd:
    case kKeyEsc:
    case kKeyEnter:
      return true;
    default:
      return false;
  }
}

}  // namespace

LineKeyResult ApplyLineKey(LineEdit& edit, KeyCode key) {
  if (EndsInserting(key)) edit.inserting = false;
  if (key >= kFirstCharacter && key <= kLastCharacter) {
    return Type(edit, static_cast<char>(key)) ? LineKeyResult::kEdited : LineKeyResult::kRefused;
  }
  switch (key) {
    case kKeyEnter:
      return LineKeyResult::kEntered;
    case kKeyIns:
      edit.inserting = !edit.inserting;
      break;
    case kKeyLeft:
      if (edit.cursor > 0) --edit.cursor;
      break;
    case kKeyRight:
      // At the end of the text Right extends it by a blank.
      if (edit.cursor < edit.text.size()) {
        ++edit.cursor;
      } else if (!Type(edit, ' ')) {
        return LineKeyResult::kRefused;
      }
      break;
    case kKeyHome:
      edit.cursor = 0;
      break;
    case kKeyEnd:
      edit.cursor = edit.text.size();
      break;
    case kKeyCtrlLeft:
      WordLeft(edit);
      break;
    case kKeyCtrlRight:
      WordRight(edit);
      break;
    case kKeyBackspace:
      // At the first position Backspace takes the character under the cursor.
      if (edit.cursor > 0) {
        --edit.cursor;
        edit.text.erase(edit.cursor, 1);
      } else if (!edit.text.empty()) {
        edit.text.erase(0, 1);
      }
      break;
    case kKeyDel:
      if (edit.cursor < edit.text.size()) edit.text.erase(edit.cursor, 1);
      break;
    case kKeyCtrlEnd:
      edit.text.erase(edit.cursor);
      break;
    case kKeyEsc:
      edit.text.clear();
      edit.cursor = 0;
      break;
    case kKeyTab:
      do {
        if (!Type(edit, ' ')) return LineKeyResult::kRefused;
      } while (edit.cursor % kTabStop != 0);
      break;
    default:
      break;
  }
  return LineKeyResult::kEdited;
}

}  // namespace tallyroot
