#pragma once

#include <array>
#include <cstdint>

#include "database/records.h"
#include "dates/packed_date.h"

namespace tallyroot {

// How a field of the "Individual Search" form is shown and searched. Names
// and places are both dictionary nodes; only a place is printed with a line
// end when an individual is shown.
enum class FieldKind { kName, kPlace, kSex, kDate };

// One value cell of the form: where it starts on the screen, how much the
// search editor lets the user type there, and, for nodes and dates, which of
// the record's node or date fields it stands for (`slot`, an index into
// NodeFields or DateFields).
struct FormField {
  int row;
  int column;
  int maximum_length;
  FieldKind kind;
  int slot;
};

inline constexpr int kFormFieldCount = 26;
inline constexpr int kNodeFieldCount = 21;
inline constexpr int kDateFieldCount = 4;

// The 26 fields in the search form's order (field 1 first).
inline constexpr std::array<FormField, kFormFieldCount> kFormFields = {{
    {3, 10, 17, FieldKind::kName, 0},     //  1 Surname
    {3, 36, 17, FieldKind::kName, 1},     //  2 Given name 1
    {3, 59, 1, FieldKind::kSex, 0},       //  3 Sex
    {4, 9, 17, FieldKind::kName, 2},      //  4 Given name 2
    {4, 36, 17, FieldKind::kName, 3},     //  5 Given name 3
    {4, 61, 17, FieldKind::kName, 4},     //  6 Title
    {6, 13, 17, FieldKind::kDate, 0},     //  7 Birth date
    {7, 9, 17, FieldKind::kPlace, 5},     //  8 Birth place 1
    {7, 44, 17, FieldKind::kPlace, 6},    //  9 Birth place 2
    {8, 9, 17, FieldKind::kPlace, 7},     // 10 Birth place 3
    {8, 44, 17, FieldKind::kPlace, 8},    // 11 Birth place 4
    {10, 19, 17, FieldKind::kDate, 1},    // 12 Christening date
    {11, 9, 17, FieldKind::kPlace, 9},    // 13 Christening place 1
    {11, 44, 17, FieldKind::kPlace, 10},  // 14 Christening place 2
    {12, 9, 17, FieldKind::kPlace, 11},   // 15 Christening place 3
    {12, 44, 17, FieldKind::kPlace, 12},  // 16 Christening place 4
    {14, 13, 17, FieldKind::kDate, 2},    // 17 Death date
    {15, 9, 17, FieldKind::kPlace, 13},   // 18 Death place 1
    {15, 44, 17, FieldKind::kPlace, 14},  // 19 Death place 2
    {16, 9, 17, FieldKind::kPlace, 15},   // 20 Death place 3
    {16, 44, 17, FieldKind::kPlace, 16},  // 21 Death place 4
    {18, 14, 17, FieldKind::kDate, 3},    // 22 Burial date
    {19, 9, 17, FieldKind::kPlace, 17},   // 23 Burial place 1
    {19, 44, 17, FieldKind::kPlace, 18},  // 24 Burial place 2
    {20, 9, 17, FieldKind::kPlace, 19},   // 25 Burial place 3
    {20, 44, 17, FieldKind::kPlace, 20},  // 26 Burial place 4
}};

// The field with number `number` (1 to 26).
constexpr const FormField& FormFieldNumber(int number) { return kFormFields[number - 1]; }

// The record's 21 node fields in slot order: surname, given names 1-3,
// title, then the four places of birth, christening, death and burial.
std::array<std::int16_t, kNodeFieldCount> NodeFields(const IndividualRecord& record);
// The record's four dates in slot order: birth, christening, death, burial.
std::array<PackedDate, kDateFieldCount> DateFields(const IndividualRecord& record);

// One field of each of those, by slot, without copying the others.
std::int16_t NodeField(const IndividualRecord& record, int slot);
const PackedDate& DateField(const IndividualRecord& record, int slot);

}  // namespace tallyroot
