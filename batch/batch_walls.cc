/*
 * Writes the ranked list of ancestors with a missing parent as csv, json or aligned text. When the
 * walk hands over its walls, AddWallRows looks up each person and turns the wall into a row of
 * values by way of kWallFields, the table that the column headings come from too. The rows wait in
 * the sink until End, Failed or Interrupted writes them in a single piece, so the walls must
 * arrive before that call.
 */
#include "batch/batch_walls.h"

#include <string>
#include <vector>

#include "batch/row_fields.h"
#include "batch/row_writers.h"
#include "count/report_header.h"
#include "database/readers.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

// Having no default lets a compiler point out an enumerator added later; kBoth leaves the switch
// for the shared return, which also gives the function a value on every path.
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

// A brick wall with its name and birth as read.
struct WallRow {
  BrickWall wall;
  std::string key;
  std::string name;
  std::string birth;
};

// The order of these entries is the column order in csv, json and text alike. Headings and values
// are both made from this table, so an entry added here keeps the two in step.
constexpr Field<WallRow> kWallFields[] = {
    {{"rank", "Rank", ValueKind::kNumber},
     [](const WallRow& row) { return std::to_string(row.wall.rank); }},
    {kPersonKey, [](const WallRow& row) { return row.key; }},
    {kNameColumn, [](const WallRow& row) { return row.name; }},
    {kBirthColumn, [](const WallRow& row) { return row.birth; }},
    {{"missing", "Missing", ValueKind::kText},
     [](const WallRow& row) { return MissingName(row.wall.missing); }},
    {{"generation", "Gen.", ValueKind::kNumber},
     [](const WallRow& row) { return std::to_string(row.wall.generation); }},
    {{"lines", "Lines", ValueKind::kNumber},
     [](const WallRow& row) { return row.wall.lines.Decimal(); }},
    {{"sosa", "Sosa", ValueKind::kNumber}, [](const WallRow& row) { return row.wall.sosa; }},
    {{"weight", "Weight", ValueKind::kNumber}, [](const WallRow& row) { return row.wall.weight; }},
};

class WallsSink final : public BatchSink {
 public:
  // The people directory is kept by reference and must outlive the sink, while the write function
  // and the subject are copied.
  WallsSink(const BatchWrite& write, const CountSubject& subject, PersonDirectory& people,
            BatchFormat format)
      : write_(write),
        subject_(subject),
        people_(people),
        format_(format),
        columns_(WallColumns(people.KeyColumn())) {}

  void Generation(const GenerationFigures& /*figures*/,
                  const std::vector<PersonLines>& /*individuals*/) override {}

  // Names and births are read as the rows are made, so a read that fails
  // leaves the rows before it.
  void Walls(const std::vector<BrickWall>& walls) override { AddWallRows(walls, people_, rows_); }
  void End(const WalkTotals& totals) override { Write(totals, {}); }
  void Failed(const WalkTotals& so_far, const std::string& error) override { Write(so_far, error); }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    // The signal is stored because Write takes only an error: json names it as the ending and text
    // can close with a sentence about it, while csv has no place for it.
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
      // Svg and html have no form of their own for walls and come out as text.
      case BatchFormat::kText:
      case BatchFormat::kSvg:
      case BatchFormat::kHtml:
        break;
    }
    WriteText(totals, error);
  }

  void WriteCsv() {
    // With no rows the heading still goes out alone.
    std::string csv = CsvHeading(columns_);
    for (const Values& row : rows_) csv += CsvLine(columns_, row);
    write_(csv);
  }

  void WriteJson(const WalkTotals& totals, const std::string& error) {
    std::string json = JsonSubject(subject_) + ",\n  \"brick_walls\": [";
    JsonItems walls(1);
    for (const Values& row : rows_) json += walls.Next() + "{" + JsonMembers(columns_, row) + "}";
    const std::string_view ended =
        interrupted_by_.empty() ? EndingName(subject_, totals) : std::string_view(interrupted_by_);
    write_(json + walls.End() + JsonEnding(ended, error));
  }

  void WriteText(const WalkTotals& totals, const std::string& error) {
    std::string text = "Brick walls of " + subject_.name + " " + SubjectKeyText(subject_) +
                       ", counted " + subject_.date + "\n";
    text +=
        "Ancestors whose father or mother is unknown, ranked by how much finding them\n"
        "would add to the equivalent complete generations (the weight).\n\n";
    text += rows_.empty() ? "No brick walls.\n" : AlignedTable(columns_, rows_);
    // At most one closing sentence is written: a loop comes before an error, and an error before a
    // signal.
    if (totals.ending == WalkEnding::kLoop) {
      text += "\n" + LoopSentence(totals.last_generation) + "\n";
    } else if (!error.empty()) {
      text += "\n" + ErrorSentence(error) + "\n";
    } else if (!interrupted_by_.empty()) {
      text += "\n" + SignalSentence(interrupted_by_) + "\n";
    }
    write_(text);
  }

  BatchWrite write_;
  CountSubject subject_;
  PersonDirectory& people_;
  BatchFormat format_;
  Columns columns_;
  std::vector<Values> rows_;
  std::string interrupted_by_;  // the signal that stopped the walk
};

}  // namespace

Columns WallColumns(const Column& key) { return WithPersonKey(ColumnsOf(kWallFields), key); }

void AddWallRows(const std::vector<BrickWall>& walls, PersonDirectory& people,
                 std::vector<Values>& rows) {
  for (const BrickWall& wall : walls) {
    // Both look-ups are finished before push_back, so a throw from either adds no half-made row.
    // The entry is not const because its name and birth are moved out of it.
    PersonEntry entry = people.Entry(wall.rin);
    const WallRow row = {wall, people.Key(wall.rin), std::move(entry.name), std::move(entry.birth)};
    rows.push_back(ValuesOf(kWallFields, row));
  }
}

std::unique_ptr<BatchSink> MakeWallsSink(const BatchWrite& write, const CountSubject& subject,
                                         PersonDirectory& people, BatchFormat format) {
  return std::make_unique<WallsSink>(write, subject, people, format);
}

}  // namespace tallyroot
