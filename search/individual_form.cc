/*
 * Draws the fixed frame of the individual form and fills in one record's values. The frame is
 * printed line after line, whereas each value is placed at the row and column kept in kFormFields,
 * so the labels here and that table have to agree. The record holds names and places as node
 * numbers, whose texts are read from the database folder while the form is being filled; dates are
 * decoded from their packed form.
 */
#include "search/individual_form.h"

#include <array>
#include <string>
#include <string_view>

#include "database/readers.h"
#include "dates/decode_date.h"
#include "platform/files/record_folder.h"
#include "search/form_fields.h"

namespace tallyroot {

namespace {

constexpr std::string_view kDoubleRule =
    "===============================================================================";
constexpr std::string_view kSingleRule =
    "-------------------------------------------------------------------------------";
// A character too many or too few in either rule stops the build instead of showing up as an
// uneven frame.
static_assert(kDoubleRule.size() == 79 && kSingleRule.size() == 79);
// Place values start in columns 9 and 44, so moving a label here means changing kFormFields too. A
// 17-character value from column 9 ends in column 25, short of the second label.
constexpr std::string_view kPlaceRow1 = "Place1:                            Place2:";
constexpr std::string_view kPlaceRow2 = "Place3:                            Place4:";

// Rows 1 to 21 of the form, printed one after another from row 1, column 1.
constexpr std::array<std::string_view, 21> kFormLines = {
    "                              Individual Search",              //  1
    kDoubleRule,                                                    //  2
    "Surname:                   Given1:                   Sex:",    //  3
    "Given2:                    Given3:                   Title:",  //  4
    kSingleRule,                                                    //  5
    "Birth date:",                                                  //  6
    kPlaceRow1,                                                     //  7
    kPlaceRow2,                                                     //  8
    kSingleRule,                                                    //  9
    "Christening date:",                                            // 10
    kPlaceRow1,                                                     // 11
    kPlaceRow2,                                                     // 12
    kSingleRule,                                                    // 13
    "Death date:",                                                  // 14
    kPlaceRow1,                                                     // 15
    kPlaceRow2,                                                     // 16
    kSingleRule,                                                    // 17
    "Burial date:",                                                 // 18
    kPlaceRow1,                                                     // 19
    kPlaceRow2,                                                     // 20
    kDoubleRule,                                                    // 21
};

// The fields in the order their values are written: as in the search form,
// except that the sex follows the title.
constexpr std::array<int, kFormFieldCount> kDisplayOrder = {
    1, 2, 4, 5, 6, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

}  // namespace

// Each array entry lands on the row of its position, so adding or dropping a line would shift all
// labels below it away from their values.
void DrawIndividualForm(Console& console) {
  ClearScreen(console);
  for (const std::string_view line : kFormLines) PrintText(console, kToScreen, line, true);
}

// Expects a freshly drawn form: nothing is erased before a value is written, so the tail of a
// longer earlier value could stay visible. The given colours remain in force afterwards.
void ShowIndividual(Console& console, std::string_view folder, int foreground, int background,
                    const IndividualRecord& record) {
  // Held in a named object so that it lasts through all the name reads below and ends when the
  // function returns.
  const RecordFolderScope reads(folder);
  SetColor(console, foreground, background);
  const auto nodes = NodeFields(record);
  const auto dates = DateFields(record);
  for (const int number : kDisplayOrder) {
    // Number 8, for example, gives row 7, column 9 and slot 5, which is the first birth place in
    // the nodes array.
    const FormField& field = FormFieldNumber(number);
    Locate(console, field.row, field.column);
    switch (field.kind) {
      case FieldKind::kName:
        PrintText(console, kToScreen, ReadNameText(folder, nodes[field.slot]), false);
        break;
      // The line end after a place is harmless: every value is located.
      case FieldKind::kPlace:
        PrintText(console, kToScreen, ReadNameText(folder, nodes[field.slot]), true);
        break;
      case FieldKind::kSex:
        // The sex is a single byte, so a one-character text is built from it; even a zero byte
        // gives a text of length one.
        PrintText(console, kToScreen, std::string(1, static_cast<char>(record.sex)), false);
        break;
      case FieldKind::kDate:
        // For a date the slot counts within the dates array: field 12 has slot 1, the christening
        // date.
        PrintText(console, kToScreen, DecodeDate(dates[field.slot]), false);
        break;
    }
  }
}

}  // namespace tallyroot
