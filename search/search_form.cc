#include "search/search_form.h"

#include <array>
#include <optional>
#include <string>

#include "console/screen_conventions.h"
#include "dates/encode_date.h"
#include "dates/upper_case.h"
#include "search/find_name_node.h"
#include "search/individual_form.h"

namespace tallyroot {

namespace {

constexpr int kKeyLineRow = 25;
constexpr int kSearchKeyColumn = 1;
constexpr int kQuitKeyColumn = 15;
constexpr int kFirstField = 1;
constexpr int kEraseWidth = 60;

// The field edited next, by field (field 1 first) and by the editor's exit.
struct Moves {
  int next;      // 0: Enter, Tab
  int previous;  // -2: Shift-Tab
  int up;        // 1
  int down;      // -1
};
constexpr std::array<Moves, kFormFieldCount> kNavigation = {{
    {2, 26, 25, 4},    //  1 Surname
    {3, 1, 26, 5},     //  2 Given name 1
    {4, 2, 26, 6},     //  3 Sex
    {5, 3, 1, 7},      //  4 Given name 2
    {6, 4, 2, 7},      //  5 Given name 3
    {7, 5, 3, 7},      //  6 Title
    {8, 6, 4, 8},      //  7 Birth date
    {9, 7, 7, 10},     //  8 Birth place 1
    {10, 8, 7, 11},    //  9 Birth place 2
    {11, 9, 8, 12},    // 10 Birth place 3
    {12, 10, 9, 12},   // 11 Birth place 4
    {13, 11, 10, 13},  // 12 Christening date
    {14, 12, 12, 15},  // 13 Christening place 1
    {15, 13, 12, 16},  // 14 Christening place 2
    {16, 14, 13, 17},  // 15 Christening place 3
    {17, 15, 14, 17},  // 16 Christening place 4
    {18, 16, 15, 18},  // 17 Death date
    {19, 17, 17, 20},  // 18 Death place 1
    {20, 18, 17, 21},  // 19 Death place 2
    {21, 19, 18, 22},  // 20 Death place 3
    {22, 20, 19, 22},  // 21 Death place 4
    {23, 21, 20, 23},  // 22 Burial date
    {24, 22, 22, 25},  // 23 Burial place 1
    {25, 23, 22, 26},  // 24 Burial place 2
    {26, 24, 23, 1},   // 25 Burial place 3
    {1, 25, 24, 1},    // 26 Burial place 4
}};

int NextField(int number, EditExit exit) {
  const Moves& moves = kNavigation[number - 1];
  if (exit == kExitPrevious) return moves.previous;
  if (exit == kExitUp) return moves.up;
  if (exit == kExitDown) return moves.down;
  return moves.next;
}

// A letter other than M and F is refused; the empty text, M, F and every
// character that is not a letter are accepted.
bool IsRefusedSex(const std::string& text) {
  return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z' && text != "M" && text != "F";
}

// Takes the criterion of a field the user has just left; false keeps the
// user in the field (a name not in the dictionary, a refused sex letter).
bool TakeCriterion(Console& console, std::string_view folder, const FormField& field,
                   std::string& text, SearchCriteria& criteria) {
  if (field.kind == FieldKind::kSex) {
    text = UpperCase(text);
    if (IsRefusedSex(text)) return false;
    criteria.sex = text;
    return true;
  }
  if (field.kind == FieldKind::kDate) {
    criteria.dates[field.slot] = text.empty() ? PackedDate{} : EncodeDate(text);
    return true;
  }
  std::int16_t& node = criteria.nodes[field.slot];
  node = text.empty() ? std::int16_t{0} : FindNameNode(console, folder, text);
  return text.empty() || node != 0;
}

// "Are you sure? (Y/N)", printed again after every key that does not
// answer it; N erases the question.
bool UserQuits(Console& console) {
  for (;;) {
    Locate(console, kMessageRow, 1);
    PrintText(console, kToScreen, "Are you sure? (Y/N)", false);
    const std::optional<bool> yes = YesNoAnswer(WaitKeyText(console));
    if (!yes) continue;
    if (!*yes) {
      Locate(console, kMessageRow, 1);
      PrintText(console, kToScreen, std::string(kEraseWidth, ' '), false);
    }
    return *yes;
  }
}

void DrawForm(Console& console, ColourPair normal, ColourPair message) {
  SetColor(console, normal);
  DrawIndividualForm(console);
  SetColor(console, message);
  Locate(console, kKeyLineRow, kSearchKeyColumn);
  PrintText(console, kToScreen, "F1 - Search", false);
  Locate(console, kKeyLineRow, kQuitKeyColumn);
  PrintText(console, kToScreen, "F2 - Quit", false);
  SetColor(console, normal);
}

}  // namespace

FormOutcome FillSearchForm(Console& console, FieldEditorMemory& editor_memory,
                           std::string_view folder, SearchCriteria& criteria, ColourPair normal,
                           ColourPair message) {
  criteria = SearchCriteria{};
  DrawForm(console, normal, message);
  EditExit exit = kExitNext;
  int number = kFirstField;
  for (;;) {
    const FormField& field = FormFieldNumber(number);
    std::string& text = criteria.texts[number - 1];
    Locate(console, field.row, field.column);
    FieldEditor(console, editor_memory, text, exit, field.maximum_length);
    // F2 leaves the field unprocessed: its criterion keeps its former value.
    if (exit == kExitQuit) {
      if (UserQuits(console)) return FormOutcome::kQuit;
      number = kFirstField;
      continue;
    }
    if (!TakeCriterion(console, folder, field, text, criteria)) continue;
    if (exit == kExitSearch) return FormOutcome::kSearch;
    number = NextField(number, exit);
  }
}

}  // namespace tallyroot
