/*
 * Turns the census's rows into csv, json or an aligned text table. Headings and values are both
 * drawn from the two field tables, the person's first and then the walk's totals, so column and
 * value match by place. The csv and json sinks write their opening when they are made and each row
 * as it comes, while the text sink holds its rows until End. A caller passes the rows and then
 * ends once, with End or Interrupted; without that json stays unclosed and text writes nothing.
 */
#include "batch/census_formats.h"

#include <string>
#include <vector>

#include "batch/count_fields.h"
#include "batch/row_fields.h"
#include "batch/row_writers.h"

namespace tallyroot {
namespace {

constexpr Field<CensusRow> kPersonFields[] = {
    {kPersonKey, [](const CensusRow& row) { return row.key; }},
    {kNameColumn, [](const CensusRow& row) { return row.name; }},
    {kBirthColumn, [](const CensusRow& row) { return row.birth; }},
    {{"ended", "Ended", ValueKind::kText}, EndedText},
};
// The order here is the order of the columns; a field added here appears in every form, as heading
// and value alike.
constexpr Field<WalkTotals> kCensusTotals[] = {
    kLastGeneration,      kTotalLines, kTotalDifferent, kEcg,
    kCompleteGenerations, kPci4,       kCollapse,       kBrickWallsCounted,
};

class CsvCensus final : public CensusSink {
 public:
  CsvCensus(const BatchWrite& write, const Column& key)
      : write_(write), columns_(CensusColumns(key)) {
    // Written before any row, so a census of nobody still has its header.
    write_(CsvHeading(columns_));
  }
  void Row(const CensusRow& row) override { write_(CsvLine(columns_, CensusValues(row))); }
  // Nothing is left to close; each row in error already says so in its own "ended" value.
  void End(std::int32_t /*errors*/) override {}

 private:
  BatchWrite write_;
  Columns columns_;
};

class JsonCensus final : public CensusSink {
 public:
  JsonCensus(const BatchWrite& write, const std::string& date, const Column& key)
      : write_(write), columns_(CensusColumns(key)) {
    write_("{\n  \"date\": " + JsonString(date) + ",\n  \"people\": [");
  }
  void Row(const CensusRow& row) override {
    write_(people_.Next() + "{" + JsonMembers(columns_, CensusValues(row)) + "}");
  }
  void End(std::int32_t errors) override { Close(errors, {}); }
  // Interrupted(2, "SIGINT") closes the object with "errors": 2, "ended": "SIGINT"; a census that
  // ran through has no "ended" there.
  void Interrupted(std::int32_t errors, const std::string& signal) override {
    Close(errors, ",\n  \"ended\": " + JsonString(signal));
  }

 private:
  // `ending` goes in as raw json: empty, or members that bring their own leading comma.
  void Close(std::int32_t errors, const std::string& ending) {
    write_(people_.End() + ",\n  \"errors\": " + std::to_string(errors) + ending + "\n}\n");
  }

  BatchWrite write_;
  Columns columns_;
  JsonItems people_{1};
};

class TextCensus final : public CensusSink {
 public:
  TextCensus(const BatchWrite& write, const Column& key)
      : write_(write), columns_(CensusColumns(key)) {}
  void Row(const CensusRow& row) override { rows_.push_back(CensusValues(row)); }
  // The widths are known only once every row is in.
  void End(std::int32_t /*errors*/) override { write_(AlignedTable(columns_, rows_)); }

 private:
  BatchWrite write_;
  Columns columns_;
  std::vector<Values> rows_;
};

}  // namespace

Columns CensusColumns(const Column& key) {
  Columns columns = ColumnsOf(kPersonFields);
  AddColumns(kCensusTotals, columns);
  return WithPersonKey(columns, key);
}

Values CensusValues(const CensusRow& row) {
  Values values = ValuesOf(kPersonFields, row);
  AddValues(kCensusTotals, row.totals, values);
  return values;
}

std::string EndedText(const CensusRow& row) {
  // The error comes first because the totals then cover only the generations completed: error 7
  // gives "error 7", whatever their ending says.
  if (row.error != 0) return "error " + std::to_string(row.error);
  if (row.totals.no_parents) return "no parents";
  return std::string(EndingName(row.totals.ending));
}

std::unique_ptr<CensusSink> MakeCensusSink(BatchFormat format, const BatchWrite& write,
                                           const std::string& date, const Column& key) {
  switch (format) {
    case BatchFormat::kCsv:
      return std::make_unique<CsvCensus>(write, key);
    case BatchFormat::kJson:
      return std::make_unique<JsonCensus>(write, date, key);
    // svg and html have no census form of their own and get the text table.
    case BatchFormat::kText:
    case BatchFormat::kSvg:
    case BatchFormat::kHtml:
      break;
  }
  return std::make_unique<TextCensus>(write, key);
}

}  // namespace tallyroot
