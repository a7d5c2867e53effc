#include "batch/census_formats.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "batch/batch_fields.h"

namespace tallyroot {
namespace {

constexpr std::size_t kColumns = 12;
using Fields = std::array<std::string, kColumns>;
using Names = std::array<std::string_view, kColumns>;

constexpr Names kKeys = {"rin",
                         "name",
                         "birth",
                         "ended",
                         "last_generation",
                         "lines",
                         "different",
                         "ecg",
                         "complete_generations",
                         "pci4",
                         "collapse",
                         "brick_walls"};
// The table's headings, and which columns hold text (left-aligned).
constexpr Names kHeadings = {"RIN",       "Name", "Birth",    "Ended", "Last",     "Lines",
                             "Different", "ECG",  "Complete", "PCI4",  "Collapse", "Walls"};
constexpr std::array<bool, kColumns> kText = {false, true,  true,  true,  false, false,
                                              false, false, false, false, false, false};

Fields FieldsOf(const Names& names) {
  Fields fields;
  std::copy(names.begin(), names.end(), fields.begin());
  return fields;
}

Fields FieldsOf(const CensusRow& row) {
  const WalkTotals& totals = row.totals;
  return {std::to_string(row.rin),
          row.name,
          row.birth,
          EndedText(row),
          std::to_string(totals.last_generation),
          std::to_string(totals.lines),
          std::to_string(totals.different),
          totals.ecg,
          std::to_string(totals.complete_generations),
          totals.pci4,
          totals.collapse,
          std::to_string(totals.brick_walls)};
}

class CsvCensus final : public CensusSink {
 public:
  explicit CsvCensus(const BatchWrite& write) : write_(write) { Write(FieldsOf(kKeys)); }
  void Row(const CensusRow& row) override { Write(FieldsOf(row)); }
  void End(std::int32_t /*errors*/) override {}

 private:
  void Write(const Fields& fields) {
    std::string line;
    for (std::size_t i = 0; i < kColumns; ++i) {
      if (i > 0) line += ',';
      line += CsvField(fields[i]);
    }
    write_(line + "\n");
  }
  BatchWrite write_;
};

class JsonCensus final : public CensusSink {
 public:
  JsonCensus(const BatchWrite& write, const std::string& date) : write_(write) {
    write_("{\n  \"date\": " + JsonString(date) + ",\n  \"people\": [");
  }
  void Row(const CensusRow& row) override {
    const Fields fields = FieldsOf(row);
    std::string object = first_ ? "\n    {" : ",\n    {";
    for (std::size_t i = 0; i < kColumns; ++i) {
      if (i > 0) object += ", ";
      object += "\"" + std::string(kKeys[i]) + "\": ";
      object += kText[i] ? JsonString(fields[i]) : fields[i];
    }
    write_(object + "}");
    first_ = false;
  }
  void End(std::int32_t errors) override { Close(errors, {}); }
  void Interrupted(std::int32_t errors, const std::string& signal) override {
    Close(errors, ",\n  \"ended\": " + JsonString(signal));
  }

 private:
  void Close(std::int32_t errors, const std::string& ending) {
    write_(std::string(first_ ? "]" : "\n  ]") + ",\n  \"errors\": " + std::to_string(errors) +
           ending + "\n}\n");
  }

  BatchWrite write_;
  bool first_ = true;
};

// The characters a UTF-8 text shows: every byte but the continuation bytes.
std::size_t Shown(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

class TextCensus final : public CensusSink {
 public:
  explicit TextCensus(const BatchWrite& write) : write_(write) {
    rows_.push_back(FieldsOf(kHeadings));
  }
  void Row(const CensusRow& row) override { rows_.push_back(FieldsOf(row)); }
  // The widths are known only once every row is in.
  void End(std::int32_t /*errors*/) override {
    std::array<std::size_t, kColumns> widths{};
    for (const Fields& fields : rows_) {
      for (std::size_t i = 0; i < kColumns; ++i) widths[i] = std::max(widths[i], Shown(fields[i]));
    }
    for (const Fields& fields : rows_) {
      std::string line;
      for (std::size_t i = 0; i < kColumns; ++i) {
        const std::string padding(widths[i] - Shown(fields[i]), ' ');
        if (i > 0) line += "  ";
        line += kText[i] ? fields[i] + padding : padding + fields[i];
      }
      line.erase(line.find_last_not_of(' ') + 1);
      write_(line + "\n");
    }
  }

 private:
  BatchWrite write_;
  std::vector<Fields> rows_;
};

}  // namespace

std::string EndedText(const CensusRow& row) {
  if (row.error != 0) return "error " + std::to_string(row.error);
  if (row.totals.no_parents) return "no parents";
  return row.totals.ending == WalkEnding::kLoop ? "loop" : "complete";
}

std::unique_ptr<CensusSink> MakeCensusSink(BatchFormat format, const BatchWrite& write,
                                           const std::string& date) {
  switch (format) {
    case BatchFormat::kCsv:
      return std::make_unique<CsvCensus>(write);
    case BatchFormat::kJson:
      return std::make_unique<JsonCensus>(write, date);
    case BatchFormat::kText:
    case BatchFormat::kSvg:
      break;
  }
  return std::make_unique<TextCensus>(write);
}

}  // namespace tallyroot
