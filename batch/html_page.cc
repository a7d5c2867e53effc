#include "batch/html_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "batch/batch_walls.h"
#include "batch/count_fields.h"
#include "batch/fan_sink.h"
#include "batch/html_assets.h"
#include "batch/row_fields.h"
#include "batch/svg_text.h"

namespace tallyroot {

namespace {

// A long table shows this many rows at a time; the style sheet hides the
// rest until the script takes over.
constexpr int kPageRows = 200;

std::string PageStart(const std::string& title) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>" +
         Xml(title) + "</title>\n<style>\n" + kHtmlPageStyle +
         // Until the script shows a long table a page at a time, only its first
         // page is laid out; without the script every row shows.
         "table[data-page] tbody tr:nth-child(n+" + std::to_string(kPageRows + 1) +
         ") { display: none; }\n</style>\n<noscript><style>table[data-page] tbody tr { display: "
         "table-row !important; }</style></noscript>\n</head>\n<body>\n";
}

std::string PageEnd(const std::string& date) {
  return "<footer>Counted by tallyroot on " + Xml(date) + ".</footer>\n<script>\n" +
         kHtmlPageScript + "</script>\n</body>\n</html>\n";
}

// What a person reads in a cell: a text as it is, a whole number grouped by
// thousands, a share in percent, any other number (a decimal) and a number
// that names someone or a place (a RIN, a Sosa number) as it is. The exact
// value stays beside it for sorting.
std::string Shown(const Column& column, const std::string& value) {
  if (column.kind == ValueKind::kText || column.key == "rin" || column.key == "sosa") return value;
  if (column.key == "pci4" || column.key == "collapse") return SharePercent(value);
  const bool whole = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
  return whole ? GroupedDigits(value) : value;
}

// A column's heading: the text table's, else its key in words.
std::string Heading(const Column& column) {
  if (!column.heading.empty()) return std::string(column.heading);
  std::string words(column.key);
  std::replace(words.begin(), words.end(), '_', ' ');
  if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') {
    words[0] = static_cast<char>(words[0] - 'a' + 'A');
  }
  return words;
}

// The opening of a sortable table up to its first row; with `filter`, it has
// a filter box and the count of the rows shown, and shows a page of rows at
// a time.
std::string TableStart(const std::string& id, const Columns& columns, bool filter) {
  // A table wider than the window scrolls within the page.
  std::string html = "<div class=\"table\"><table class=\"sortable\" id=\"" + id + "\"";
  if (filter) {
    html += " data-filter=\"" + id + "-filter\" data-count=\"" + id + "-count\" data-page=\"" +
            std::to_string(kPageRows) + "\"";
  }
  html += ">\n<thead><tr>";
  for (const Column& column : columns) {
    html += column.kind == ValueKind::kText ? "<th>" : "<th class=\"number\">";
    html += Xml(Heading(column)) + "</th>";
  }
  return html + "</tr></thead>\n<tbody>\n";
}

std::string TableRow(const Columns& columns, const Values& values) {
  std::string html = "<tr>";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string& value = values[i];
    if (columns[i].kind == ValueKind::kText) {
      html += "<td>" + Xml(value) + "</td>";
    } else {
      html += "<td class=\"number\" data-value=\"" + Xml(value) + "\">" +
              Xml(Shown(columns[i], value)) + "</td>";
    }
  }
  return html + "</tr>\n";
}

std::string Table(const std::string& id, const Columns& columns, const std::vector<Values>& rows) {
  std::string html = TableStart(id, columns, false);
  for (const Values& row : rows) html += TableRow(columns, row);
  return html + "</tbody>\n</table></div>\n";
}

class HtmlSink final : public BatchSink {
 public:
  HtmlSink(const BatchWrite& write, const CountSubject& subject, PersonDirectory& people,
           std::int16_t generations)
      : write_(write), subject_(subject), people_(people), generations_(generations) {}

  void Generation(const GenerationFigures& figures,
                  const std::vector<PersonLines>& /*individuals*/) override {
    rows_.push_back(
        ValuesOf(kGenerationFields, GenerationRow{figures, possible_.For(figures.generation)}));
  }
  void Walls(const std::vector<BrickWall>& walls) override { walls_ = walls; }
  void End(const WalkTotals& totals) override { Write(totals, {}); }
  void Failed(const WalkTotals& so_far, const std::string& error) override {
    Write(so_far, ErrorSentence(error));
  }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    Write(so_far, SignalSentence(signal));
  }

 private:
  // `stopped`: the sentence of the error or signal that stopped the walk.
  void Write(const WalkTotals& totals, const std::string& stopped) {
    const std::string title = subject_.name + " " + SubjectKeyText(subject_);
    std::string html = PageStart("Ancestors of " + title);
    html += "<h1>Ancestors of " + Xml(title) + "</h1>\n";
    for (const std::string& note : EndingNotes(totals, stopped)) {
      html += "<p class=\"note\">" + Xml(note) + "</p>\n";
    }
    const std::pair<const char*, std::string> measures[] = {
        {"Lines of descent", Grouped(totals.lines)},
        {"Different ancestors", Grouped(totals.different)},
        {"Last generation", Grouped(totals.last_generation)},
        {"Equivalent complete generations", totals.ecg},
        {"Complete generations", Grouped(totals.complete_generations)},
        {"Pedigree completeness (4 generations)", SharePercent(totals.pci4)},
        {"Collapse", SharePercent(totals.collapse)},
        {"Brick walls", Grouped(totals.brick_walls)},
    };
    html += "<dl class=\"measures\">\n";
    for (const auto& [name, value] : measures) {
      html += "<dt>" + std::string(name) + "</dt><dd>" + Xml(value) + "</dd>\n";
    }
    html += "</dl>\n<figure class=\"fan\">\n" +
            FanOfCount(subject_, people_, generations_, totals, walls_, stopped, true) +
            "</figure>\n";
    html += "<h2>Generations</h2>\n" + Table("generations", ColumnsOf(kGenerationFields), rows_);
    std::vector<Values> walls;
    AddWallRows(walls_, people_, walls);
    html +=
        "<h2>Brick walls</h2>\n<p>The ancestors with an unknown father or mother, ranked by how "
        "much finding them would add to the equivalent complete generations (the weight).</p>\n" +
        Table("walls", WallColumns(people_.KeyColumn()), walls);
    write_(html + PageEnd(subject_.date));
  }

  BatchWrite write_;
  CountSubject subject_;
  PersonDirectory& people_;
  std::int16_t generations_;
  std::vector<Values> rows_;
  std::vector<BrickWall> walls_;
  PossibleAncestors possible_;
};

class HtmlCensus final : public CensusSink {
 public:
  HtmlCensus(const BatchWrite& write, const std::string& date, const Column& key)
      : write_(write), date_(date), columns_(CensusColumns(key)) {
    std::string html = PageStart("Census of everyone, " + date);
    html +=
        "<h1>Census of everyone</h1>\n<p>One row for each individual: the measures of their "
        "ancestry. Click a heading to sort by it; type to keep only the rows that hold "
        "the text.</p>\n";
    html +=
        "<p class=\"filter\"><label>Filter: <input type=\"search\" id=\"census-filter\" "
        "autocomplete=\"off\"></label> <span id=\"census-count\"></span></p>\n";
    write_(html + TableStart("census", columns_, true));
  }
  void Row(const CensusRow& row) override { write_(TableRow(columns_, CensusValues(row))); }
  void End(std::int32_t errors) override {
    std::string html = "</tbody>\n</table></div>\n";
    if (errors != 0) {
      html += "<p class=\"note\">" + Grouped(errors) + " rows ended in an error.</p>\n";
    }
    write_(html + PageEnd(date_));
  }

 private:
  BatchWrite write_;
  std::string date_;
  Columns columns_;
};

}  // namespace

std::unique_ptr<BatchSink> MakeHtmlSink(const BatchWrite& write, const CountSubject& subject,
                                        PersonDirectory& people, std::int16_t generations) {
  return std::make_unique<HtmlSink>(write, subject, people, generations);
}

std::unique_ptr<CensusSink> MakeHtmlCensusSink(const BatchWrite& write, const std::string& date,
                                               const Column& key) {
  return std::make_unique<HtmlCensus>(write, date, key);
}

}  // namespace tallyroot
