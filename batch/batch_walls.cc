#include "batch/batch_walls.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "batch/batch_fields.h"
#include "count/report_header.h"
#include "database/readers.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

constexpr std::size_t kColumns = 9;
using WallRow = std::array<std::string, kColumns>;

constexpr std::array<const char*, kColumns> kKeys = {
    "rank", "rin", "name", "birth", "missing", "generation", "lines", "sosa", "weight"};
// Which columns hold texts: json quotes them, the table sets them flush left.
constexpr std::array<bool, kColumns> kTexts = {false, false, true,  true, true,
                                               false, false, false, false};

std::string MissingName(MissingParent missing) {
  switch (missing) {
    case MissingParent::kFather:
      return "father";
    case MissingParent::kMother:
      return "mother";
    case MissingParent::kBoth:
      break;
  }
  return "both";
}

// The table a person reads: a heading row, columns two blanks apart, texts
// flush left and numbers flush right, no blanks at the ends of lines.
std::string Table(const std::vector<WallRow>& rows) {
  const WallRow heading = {"Rank", "RIN",   "Name", "Birth", "Missing",
                           "Gen.", "Lines", "Sosa", "Weight"};
  std::array<std::size_t, kColumns> widths{};
  for (std::size_t column = 0; column < kColumns; ++column) {
    widths[column] = Utf8Characters(heading[column]);
    for (const WallRow& row : rows)
      widths[column] = std::max(widths[column], Utf8Characters(row[column]));
  }
  std::string table;
  const auto line = [&](const WallRow& row) {
    std::string text;
    for (std::size_t column = 0; column < kColumns; ++column) {
      const std::string padding(widths[column] - Utf8Characters(row[column]), ' ');
      if (column > 0) text += "  ";
      text += kTexts[column] ? row[column] + padding : padding + row[column];
    }
    text.erase(text.find_last_not_of(' ') + 1);
    table += text + "\n";
  };
  line(heading);
  for (const WallRow& row : rows) line(row);
  return table;
}

class WallsSink final : public BatchSink {
 public:
  WallsSink(const BatchWrite& write, const CountSubject& subject, std::string_view folder,
            BatchFormat format)
      : write_(write), subject_(subject), folder_(folder), format_(format) {}

  void Generation(const GenerationFigures& /*figures*/, const RinSet& /*individuals*/,
                  const std::vector<std::int32_t>& /*lines_per_rin*/) override {}

  // Names and births are read as the rows are made, so a read that fails
  // leaves the rows before it.
  void Walls(const std::vector<BrickWall>& walls) override {
    IndividualRecord record;
    for (const BrickWall& wall : walls) {
      ReadIndividual(folder_, wall.rin, record);
      rows_.push_back({std::to_string(wall.rank), std::to_string(wall.rin),
                       Utf8FromCp437(ReadJoinedNames(folder_, record)), BirthText(record),
                       MissingName(wall.missing), std::to_string(wall.generation),
                       std::to_string(wall.lines), wall.sosa, wall.weight});
    }
  }
  void End(const WalkTotals& totals) override { Write(totals, {}); }
  void Failed(const WalkTotals& so_far, const std::string& error) override { Write(so_far, error); }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    interrupted_by_ = signal;
    Write(so_far, {});
  }

 private:
  void Write(const WalkTotals& totals, const std::string& error) {
    switch (format_) {
      case BatchFormat::kCsv:
        WriteCsv();
        return;
      case BatchFormat::kJson:
        WriteJson(totals, error);
        return;
      case BatchFormat::kText:
      case BatchFormat::kSvg:
        break;
    }
    WriteText(totals, error);
  }

  void WriteCsv() {
    std::string csv;
    for (std::size_t column = 0; column < kColumns; ++column) {
      csv += std::string(column > 0 ? "," : "") + kKeys[column];
    }
    csv += "\n";
    for (const WallRow& row : rows_) {
      for (std::size_t column = 0; column < kColumns; ++column) {
        csv += (column > 0 ? "," : "") + (kTexts[column] ? CsvField(row[column]) : row[column]);
      }
      csv += "\n";
    }
    write_(csv);
  }

  void WriteJson(const WalkTotals& totals, const std::string& error) {
    std::string json = "{\n  \"rin\": " + std::to_string(subject_.rin) +
                       ",\n  \"name\": " + JsonString(subject_.name) +
                       ",\n  \"date\": " + JsonString(subject_.date) + ",\n  \"brick_walls\": [";
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      json += i == 0 ? "\n    {" : ",\n    {";
      for (std::size_t column = 0; column < kColumns; ++column) {
        const std::string& value = rows_[i][column];
        json += std::string(column > 0 ? ", " : "") + "\"" + kKeys[column] +
                "\": " + (kTexts[column] ? JsonString(value) : value);
      }
      json += "}";
    }
    json += std::string(rows_.empty() ? "]" : "\n  ]") + ",\n  \"ended\": \"" +
            (interrupted_by_.empty() ? std::string(EndingName(totals.ending)) : interrupted_by_) +
            "\"";
    if (!error.empty()) json += ",\n  \"error\": " + JsonString(error);
    write_(json + "\n}\n");
  }

  void WriteText(const WalkTotals& totals, const std::string& error) {
    std::string text = "Brick walls of " + subject_.name + " (RIN " + std::to_string(subject_.rin) +
                       "), counted " + subject_.date + "\n";
    text +=
        "Ancestors whose father or mother is unknown, ranked by how much finding them\n"
        "would add to the equivalent complete generations (the weight).\n\n";
    text += rows_.empty() ? "No brick walls.\n" : Table(rows_);
    if (totals.ending == WalkEnding::kLoop) {
      text += "\nCounting stopped after generation " + std::to_string(totals.last_generation) +
              ": the ancestry loops back on itself.\n";
    } else if (!error.empty()) {
      text += "\nCounting stopped by an error: " + error + "\n";
    } else if (!interrupted_by_.empty()) {
      text += "\nCounting stopped by " + interrupted_by_ + ".\n";
    }
    write_(text);
  }

  BatchWrite write_;
  CountSubject subject_;
  std::string folder_;
  BatchFormat format_;
  std::vector<WallRow> rows_;
  std::string interrupted_by_;  // the signal that stopped the walk
};

}  // namespace

std::unique_ptr<BatchSink> MakeWallsSink(const BatchWrite& write, const CountSubject& subject,
                                         std::string_view folder, BatchFormat format) {
  return std::make_unique<WallsSink>(write, subject, folder, format);
}

}  // namespace tallyroot
