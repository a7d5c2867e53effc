#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/row_fields.h"

namespace tallyroot {

// A csv field, quoted when it holds a comma or a quote, quotes doubled.
// UTF-8 names hold no line ends: every byte of a name became a glyph.
std::string CsvField(const std::string& text);

// A JSON string: quotes and backslashes escaped; the text holds no control
// characters, every byte of a name having become a glyph.
std::string JsonString(const std::string& text);

// The columns' keys as a csv line, with its line end.
std::string CsvHeading(const Columns& columns);

// A row as a csv line, with its line end.
std::string CsvLine(const Columns& columns, const Values& row);

// A row's "key": value members of a json object, `between` apart.
std::string JsonMembers(const Columns& columns, const Values& row, std::string_view between = ", ");

// The items of a json array, each on a line of its own, `depth` levels in;
// the closing bracket goes one level out, or right after the opening one
// when the array is empty.
class JsonItems {
 public:
  explicit JsonItems(int depth) : depth_(depth) {}
  // What goes before the next item.
  std::string Next();
  // What closes the array.
  std::string End() const;

 private:
  int depth_;
  bool empty_ = true;
};

// The table a person reads: the headings and then the rows, columns two
// blanks apart, texts flush left and numbers flush right, each width that of
// its longest value in characters, no blanks at the ends of lines.
std::string AlignedTable(const Columns& columns, const std::vector<Values>& rows);

}  // namespace tallyroot
