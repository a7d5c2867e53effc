/*
 * Turns rows of ready-made strings into csv lines, json members and an aligned text table. The
 * kind of each column decides the form: texts go through quoting or are set flush left, numbers
 * are copied as they stand or set flush right. Values are looked up by the index of their column,
 * so a row must hold at least as many values as there are columns.
 */
#include "batch/row_writers.h"

#include <algorithm>

#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

constexpr std::size_t kIndent = 2;

bool IsText(const Column& column) { return column.kind == ValueKind::kText; }

}  // namespace

std::string CsvField(const std::string& text) {
  // A text with neither character goes out bare; 5" pipe becomes "5"" pipe".
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Looks at the source character, so a backslash added here is not escaped a second time.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvHeading(const Columns& columns) {
  std::string line;
  for (const Column& column : columns) {
    if (!line.empty()) line += ',';
    line += column.key;
  }
  return line + "\n";
}

std::string CsvLine(const Columns& columns, const Values& row) {
  std::string line;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) line += ',';
    line += IsText(columns[i]) ? CsvField(row[i]) : row[i];
  }
  return line + "\n";
}

std::string JsonMembers(const Columns& columns, const Values& row, std::string_view between) {
  std::string members;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) members += between;
    members += "\"" + std::string(columns[i].key) + "\": ";
    members += IsText(columns[i]) ? JsonString(row[i]) : row[i];
  }
  return members;
}

// At depth 1 an item starts four blanks in. The call clears empty_, which decides the comma of the
// next item and the form of End, so call it once for each item.
std::string JsonItems::Next() {
  std::string lead = (empty_ ? "\n" : ",\n") + std::string(kIndent * (depth_ + 1), ' ');
  empty_ = false;
  return lead;
}

std::string JsonItems::End() const {
  return empty_ ? "]" : "\n" + std::string(kIndent * depth_, ' ') + "]";
}

std::string AlignedTable(const Columns& columns, const std::vector<Values>& rows) {
  std::vector<std::size_t> widths;
  // Widths must be final before the first line is written, hence a full pass over headings and
  // rows first.
  for (const Column& column : columns) widths.push_back(Utf8Characters(column.heading));
  for (const Values& row : rows) {
    for (std::size_t i = 0; i < columns.size(); ++i)
      widths[i] = std::max(widths[i], Utf8Characters(row[i]));
  }
  std::string table;
  const auto line = [&](const auto& value_of) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string_view value = value_of(i);
      // No value is wider than its column's width, so this unsigned subtraction cannot wrap round.
      const std::string padding(widths[i] - Utf8Characters(value), ' ');
      if (i > 0) text += "  ";
      text += IsText(columns[i]) ? std::string(value) + padding : padding + std::string(value);
    }
    // For a line of blanks only, the search gives npos, and npos + 1 is 0, so the whole line is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    table += text + "\n";
  };
  line([&](std::size_t i) { return columns[i].heading; });
  for (const Values& row : rows) line([&](std::size_t i) { return std::string_view(row[i]); });
  return table;
}

}  // namespace tallyroot
