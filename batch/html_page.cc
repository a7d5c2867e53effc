#include "batch/html_page.h"

#include <vector>

#include "batch/fan_sink.h"
#include "batch/html_assets.h"
#include "batch/svg_text.h"

namespace tallyroot {

namespace {

// A cell of a table: its text, and for a number the exact value it sorts by.
struct Cell {
  std::string text;
  std::string value;  // empty for a text
};

Cell Whole(std::int64_t value) { return {Grouped(value), std::to_string(value)}; }
Cell Digits(const std::string& digits) { return {GroupedDigits(digits), digits}; }
Cell Share(const std::string& fraction) { return {SharePercent(fraction), fraction}; }
Cell Decimal(const std::string& decimal) { return {decimal, decimal}; }
Cell Words(const std::string& text) { return {text, {}}; }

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

// The opening of a sortable table up to its first row; `filter` names the
// filter box and the count of rows shown, when it has them.
std::string TableStart(const std::string& id, const std::vector<Cell>& headings, bool filter) {
  // A table wider than the window scrolls within the page.
  std::string html = "<div class=\"table\"><table class=\"sortable\" id=\"" + id + "\"";
  if (filter) {
    html += " data-filter=\"" + id + "-filter\" data-count=\"" + id + "-count\" data-page=\"" +
            std::to_string(kPageRows) + "\"";
  }
  html += ">\n<thead><tr>";
  for (const Cell& heading : headings) {
    // A heading with a value marks a column of numbers.
    html += heading.value.empty() ? "<th>" : "<th class=\"number\">";
    html += Xml(heading.text) + "</th>";
  }
  return html + "</tr></thead>\n<tbody>\n";
}

std::string TableRow(const std::vector<Cell>& cells) {
  std::string html = "<tr>";
  for (const Cell& cell : cells) {
    if (cell.value.empty()) {
      html += "<td>" + Xml(cell.text) + "</td>";
    } else {
      html +=
          "<td class=\"number\" data-value=\"" + Xml(cell.value) + "\">" + Xml(cell.text) + "</td>";
    }
  }
  return html + "</tr>\n";
}

constexpr char kTableEnd[] = "</tbody>\n</table></div>\n";

// Headings: a non-empty value marks a number column.
Cell Numbers(const char* heading) { return {heading, "n"}; }

std::string MissingWord(MissingParent missing) {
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

class HtmlSink final : public BatchSink {
 public:
  HtmlSink(const BatchWrite& write, const CountSubject& subject, std::string_view folder,
           std::int32_t highest_rin, std::int16_t generations)
      : write_(write),
        subject_(subject),
        folder_(folder),
        highest_rin_(highest_rin),
        generations_(generations) {}

  void Generation(const GenerationFigures& figures, const RinSet& /*individuals*/,
                  const std::vector<std::int32_t>& /*lines_per_rin*/) override {
    rows_.push_back({Whole(figures.generation), Digits(possible_.For(figures.generation)),
                     Whole(figures.lines), Decimal(PercentText(figures.generation, figures.lines)),
                     Whole(figures.different), Whole(figures.new_individuals),
                     Whole(figures.lines - figures.new_individuals), Whole(figures.missing_parents),
                     Digits(LineEndedText(figures)), Whole(figures.father_side),
                     Whole(figures.mother_side)});
  }
  void Walls(const std::vector<BrickWall>& walls) override { walls_ = walls; }
  void End(const WalkTotals& totals) override { Write(totals, {}); }
  void Failed(const WalkTotals& so_far, const std::string& error) override { Write(so_far, error); }

 private:
  void Write(const WalkTotals& totals, const std::string& error) {
    const std::string title = subject_.name + " (RIN " + std::to_string(subject_.rin) + ")";
    std::string html = PageStart("Ancestors of " + title);
    html += "<h1>Ancestors of " + Xml(title) + "</h1>\n";
    for (const std::string& note : EndingNotes(totals, error)) {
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
            FanOfCount(subject_, folder_, highest_rin_, generations_, totals, walls_, error, true) +
            "</figure>\n";
    html += "<h2>Generations</h2>\n";
    html += TableStart(
        "generations",
        {Numbers("Generation"), Numbers("Places"), Numbers("Lines"), Numbers("Percent"),
         Numbers("Different"), Numbers("New"), Numbers("Reached before"), Numbers("Parent unknown"),
         Numbers("Line ended"), Numbers("Father's side"), Numbers("Mother's side")},
        false);
    for (const std::vector<Cell>& row : rows_) html += TableRow(row);
    html += kTableEnd;
    html += "<h2>Brick walls</h2>\n";
    html +=
        "<p>The ancestors with an unknown father or mother, ranked by how much finding them "
        "would add to the equivalent complete generations.</p>\n";
    html += TableStart(
        "walls",
        {Numbers("Rank"), Numbers("RIN"), Words("Name"), Words("Birth"), Words("Missing"),
         Numbers("Generation"), Numbers("Lines"), Numbers("Sosa"), Numbers("Weight")},
        false);
    const FanPersonOf person = FanPeopleIn(folder_);
    for (const BrickWall& wall : walls_) {
      const FanPerson who = person(wall.rin);
      html += TableRow({Whole(wall.rank), Whole(wall.rin), Words(who.name), Words(who.birth),
                        Words(MissingWord(wall.missing)), Whole(wall.generation), Whole(wall.lines),
                        Digits(wall.sosa), Decimal(wall.weight)});
    }
    html += kTableEnd;
    write_(html + PageEnd(subject_.date));
  }

  BatchWrite write_;
  CountSubject subject_;
  std::string folder_;
  std::int32_t highest_rin_;
  std::int16_t generations_;
  std::vector<std::vector<Cell>> rows_;
  std::vector<BrickWall> walls_;
  PossibleAncestors possible_;
};

class HtmlCensus final : public CensusSink {
 public:
  HtmlCensus(const BatchWrite& write, const std::string& date) : write_(write), date_(date) {
    std::string html = PageStart("Census of everyone, " + date);
    html +=
        "<h1>Census of everyone</h1>\n<p>One row for each individual: the measures of their "
        "ancestry. Click a heading to sort by it; type to keep only the rows that hold "
        "the text.</p>\n";
    html +=
        "<p class=\"filter\"><label>Filter: <input type=\"search\" id=\"census-filter\" "
        "autocomplete=\"off\"></label> <span id=\"census-count\"></span></p>\n";
    html += TableStart(
        "census",
        {Numbers("RIN"), Words("Name"), Words("Birth"), Words("Ended"), Numbers("Last generation"),
         Numbers("Lines"), Numbers("Different"), Numbers("ECG"), Numbers("Complete"),
         Numbers("PCI4"), Numbers("Collapse"), Numbers("Brick walls")},
        true);
    write_(html);
  }
  void Row(const CensusRow& row) override {
    const WalkTotals& totals = row.totals;
    write_(TableRow({Whole(row.rin), Words(row.name), Words(row.birth), Words(EndedText(row)),
                     Whole(totals.last_generation), Whole(totals.lines), Whole(totals.different),
                     Decimal(totals.ecg), Whole(totals.complete_generations), Share(totals.pci4),
                     Share(totals.collapse), Whole(totals.brick_walls)}));
  }
  void End(std::int32_t errors) override {
    std::string html = kTableEnd;
    if (errors != 0) {
      html += "<p class=\"note\">" + Grouped(errors) + " rows ended in an error.</p>\n";
    }
    write_(html + PageEnd(date_));
  }

 private:
  BatchWrite write_;
  std::string date_;
};

}  // namespace

std::unique_ptr<BatchSink> MakeHtmlSink(const BatchWrite& write, const CountSubject& subject,
                                        std::string_view folder, std::int32_t highest_rin,
                                        std::int16_t generations) {
  return std::make_unique<HtmlSink>(write, subject, folder, highest_rin, generations);
}

std::unique_ptr<CensusSink> MakeHtmlCensusSink(const BatchWrite& write, const std::string& date) {
  return std::make_unique<HtmlCensus>(write, date);
}

}  // namespace tallyroot
