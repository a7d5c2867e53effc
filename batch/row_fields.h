#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallyroot {

// How a value is written: json quotes a text and the tables set it flush
// left; a number goes as it is, flush right.
enum class ValueKind { kNumber, kText };

// One column of the forms: its key in csv and json, its heading in a text
// table (empty where no table shows it), and its kind.
struct Column {
  std::string_view key;
  std::string_view heading;
  ValueKind kind = ValueKind::kNumber;
};

// A number column that no text table shows.
constexpr Column NumberKey(std::string_view key) { return {key, {}, ValueKind::kNumber}; }

// The column that names a person: its record number in a Stemhold database
// (kPersonKey stands for the key in the field lists, replaced by the
// source's column with WithPersonKey), its cross-reference in a GEDCOM file.
inline constexpr Column kPersonKey = {"rin", "RIN", ValueKind::kNumber};
inline constexpr Column kGedcomPersonKey = {"id", "ID", ValueKind::kText};
inline constexpr Column kNameColumn = {"name", "Name", ValueKind::kText};
inline constexpr Column kBirthColumn = {"birth", "Birth", ValueKind::kText};

// A column and how its value is written from a `Source`.
template <typename Source>
struct Field {
  Column column;
  std::string (*value)(const Source&);
};

using Columns = std::vector<Column>;
// The values of one row, in the order of its columns.
using Values = std::vector<std::string>;

// A form's columns and a row's values come from one list of fields, or from
// several, one after the other, when a row joins what several sources hold.
template <typename Fields>
void AddColumns(const Fields& fields, Columns& columns) {
  for (const auto& field : fields) columns.push_back(field.column);
}

template <typename Fields>
Columns ColumnsOf(const Fields& fields) {
  Columns columns;
  AddColumns(fields, columns);
  return columns;
}

// `columns` with the person's key column in place of kPersonKey.
inline Columns WithPersonKey(Columns columns, const Column& key) {
  for (Column& column : columns) {
    if (column.key == kPersonKey.key) column = key;
  }
  return columns;
}

template <typename Fields, typename Source>
void AddValues(const Fields& fields, const Source& source, Values& values) {
  for (const auto& field : fields) values.push_back(field.value(source));
}

template <typename Fields, typename Source>
Values ValuesOf(const Fields& fields, const Source& source) {
  Values values;
  AddValues(fields, source, values);
  return values;
}

}  // namespace tallyroot
