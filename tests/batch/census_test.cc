/*
 * Checks the census at two levels: the bytes its writers make, and whole runs over small
 * databases. For the writers, fixed rows go through a sink, which takes its rows first and one
 * closing call with the number of errors last. For the runs, a described family is built in a
 * temporary folder and counted, and the status, output and error text are compared. The last test
 * calls the census directly, so that it can supply the clock behind the progress line.
 */
#include "batch/census.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_count.h"
#include "batch/census_formats.h"
#include "tests/support/generation_lists.h"
#include "tests/support/quiet_count.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::GenerationListsIn;
using testing::TempFolder;

// The first name holds a comma, quotes and a letter of two bytes, to try the quoting of csv, the
// escapes of JSON and the widths of the table. The second row sets no totals, so the 1 and the
// zeros expected for it are the defaults of a CensusRow.
std::vector<CensusRow> TwoRows() {
  CensusRow counted;
  counted.key = "7";
  counted.name = "Lee, \"Kit\" Müller";
  counted.birth = "ABT  1935";
  counted.totals.lines = 10;
  counted.totals.different = 8;
  counted.totals.last_generation = 4;
  counted.totals.ending = WalkEnding::kLoop;
  counted.totals.ecg = "2.500000";
  counted.totals.complete_generations = 2;
  counted.totals.pci4 = "0.375000";
  counted.totals.collapse = "0.200000";
  counted.totals.brick_walls = 4;
  CensusRow failed;
  failed.key = "12";
  failed.name = "Ng";
  failed.error = 63;
  return {counted, failed};
}

std::string Written(BatchFormat format) {
  std::string bytes;
  // The sink hands on its output in pieces and the lambda joins them. It holds `bytes` by
  // reference, so `bytes` must outlive the sink's use.
  const auto sink = MakeCensusSink(
      format, [&bytes](std::string_view piece) { bytes += piece; }, "1995-03-07", kPersonKey);
  for (const CensusRow& row : TwoRows()) sink->Row(row);
  sink->End(1);
  return bytes;
}

// In the table the name column is 17 wide, the length of the first name in characters though it
// has 18 bytes, and two spaces part it from the next column. An error number takes the place of
// the ending in all three forms.
TEST(Census, EachFormHasOneRowPerIndividualWithItsColumnsInAFixedOrder) {
  EXPECT_EQ(Written(BatchFormat::kCsv),
            "rin,name,birth,ended,last_generation,lines,different,ecg,complete_generations,pci4,"
            "collapse,brick_walls\n"
            "7,\"Lee, \"\"Kit\"\" Müller\",ABT  1935,loop,4,10,8,2.500000,2,0.375000,0.200000,4\n"
            "12,Ng,,error 63,1,0,0,0.000000,0,0.000000,0.000000,0\n");
  EXPECT_EQ(Written(BatchFormat::kJson),
            R"({
  "date": "1995-03-07",
  "people": [
    {"rin": 7, "name": "Lee, \"Kit\" Müller", "birth": "ABT  1935", "ended": "loop", "last_generation": 4, "lines": 10, "different": 8, "ecg": 2.500000, "complete_generations": 2, "pci4": 0.375000, "collapse": 0.200000, "brick_walls": 4},
    {"rin": 12, "name": "Ng", "birth": "", "ended": "error 63", "last_generation": 1, "lines": 0, "different": 0, "ecg": 0.000000, "complete_generations": 0, "pci4": 0.000000, "collapse": 0.000000, "brick_walls": 0}
  ],
  "errors": 1
}
)");
  // "ü" takes one column of the table, as on a terminal.
  EXPECT_EQ(
      Written(BatchFormat::kText),
      "RIN  Name               Birth      Ended     Last  Lines  Different       ECG  Complete"
      "      PCI4  Collapse  Walls\n"
      "  7  Lee, \"Kit\" Müller  ABT  1935  loop         4     10          8  2.500000         2"
      "  0.375000  0.200000      4\n"
      " 12  Ng                            error 63     1      0          0  0.000000         0"
      "  0.000000  0.000000      0\n");
}

TEST(Census, AnEmptyDatabaseGivesTheHeadingsAlone) {
  // End is called with no Row before it, so the opening of the output must not depend on a first
  // row.
  const auto empty = [](BatchFormat format) {
    std::string bytes;
    MakeCensusSink(
        format, [&bytes](std::string_view piece) { bytes += piece; }, "1995-03-07", kPersonKey)
        ->End(0);
    return bytes;
  };
  EXPECT_EQ(empty(BatchFormat::kJson),
            "{\n  \"date\": \"1995-03-07\",\n  \"people\": [],\n"
            "  \"errors\": 0\n}\n");
  // The first line end is also the last character, so there is exactly one line.
  EXPECT_EQ(empty(BatchFormat::kCsv).find('\n'), empty(BatchFormat::kCsv).size() - 1);
}

testing::QuietCount Census(const TempFolder& folder, BatchFormat format) {
  BatchCountOptions options;
  options.all = true;
  options.format = format;
  options.database = folder.DatabaseFolder();
  return testing::CountQuietly(options);
}

// The fields of a csv row; a quoted field's doubled quotes stay doubled.
std::vector<std::string> CsvFields(const std::string& row) {
  // Starts with one empty field, so that characters before the first comma have somewhere to go.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : row) {
    // Quotes switch the state and are not copied: `12,"Lee, Kit"` gives `12` and `Lee, Kit`. A
    // doubled quote switches twice, so a comma after it still belongs to the field.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '"') {
      fields.back() += c;
    }
  }
  return fields;
}

TEST(Census, SkipsTheDeletedTellsWhoHasNoParentsAndGoesOnAfterAnError) {
  // RIN 2 is deleted; RIN 3's parents' marriage has a negative number, so
  // the walks of RIN 1 and RIN 3 end in error 63; RIN 4 has a parents'
  // marriage with no valid parent, RIN 5 none at all.
  TempFolder folder;
  folder.Build(R"(
    individual 1
      parents 1
    marriage 1 3 5
    individual 2
      sex D
      parents 1
    individual 3
      parents -5
    individual 4
      parents 2
    marriage 2 0 0
    individual 5
  )");
  const testing::QuietCount run = Census(folder, BatchFormat::kCsv);
  EXPECT_EQ(run.status, 1);
  // Five individuals less the deleted one make 4 rows, and an error gives status 1 even though the
  // other rows were written.
  EXPECT_EQ(run.err, "tallyroot: 2 of 4 rows ended in an error\n");
  std::vector<std::string> ended;
  std::istringstream rows(run.out);
  for (std::string row; std::getline(rows, row);) {
    const std::vector<std::string> fields = CsvFields(row);
    // Fields 0, 3 and 5 are the RIN, the ending and the lines. The heading passes through here
    // too, which checks that these are the right columns.
    ended.push_back(fields.at(0) + " " + fields.at(3) + " " + fields.at(5));
  }
  // RIN 1 keeps the 2 lines of its parents, 3 and 5, counted before the walk failed at RIN 3's
  // parents. RIN 3 fails at its own parents and has 0.
  EXPECT_EQ(ended, (std::vector<std::string>{"rin ended lines", "1 error 63 2", "3 error 63 0",
                                             "4 no parents 0", "5 no parents 0"}));
  EXPECT_EQ(GenerationListsIn(folder), 0);
}

TEST(Census, AFolderThatCannotBeReadIsOneErrorAndNoRows) {
  TempFolder nowhere;
  BatchCountOptions options;
  options.all = true;
  // The folder is never made. The closing backslash is given on purpose: the message must show the
  // path without it.
  options.database = nowhere.File("gone") + "\\";
  const testing::QuietCount run = testing::CountQuietly(options);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tallyroot: error 76 (path not found): " + nowhere.File("gone") + "\n");
  // Not even the headings are written when the database cannot be opened.
  EXPECT_EQ(run.out, "");
}

TEST(Census, ShowsPeopleDoneOnAShownProgressLineAndClearsIt) {
  TempFolder folder;
  folder.Build("individual 1\n  parents 1\nmarriage 1 2 3\nindividual 2\nindividual 3\n");
  BatchCountOptions options;
  options.all = true;
  options.format = BatchFormat::kCsv;
  options.database = folder.DatabaseFolder();
  std::int64_t now = 0;
  std::ostringstream out;
  std::ostringstream err;
  {
    // Each look at the clock moves it on a tenth of a second.
    ProgressLine progress(err, true, [&now] { return now += 100; });
    EXPECT_EQ(CountEveryone(options, "1995-03-07", out, err, progress), 0);
  }
  EXPECT_NE(err.str().find("of 3 people"), std::string::npos) << err.str();
  EXPECT_TRUE(err.str().ends_with('\r')) << err.str();
  const std::string rows = out.str();
  // One heading and three rows; progress text must go to `err` alone.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 4);
}

}  // namespace
}  // namespace tallyroot
