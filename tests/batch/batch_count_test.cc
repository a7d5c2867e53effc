/*
 * Runs counts without the screen over small databases built in temporary folders and compares
 * status, standard output, standard error and output files with expected values. Options and
 * WallsOptions make a request and Count runs it, so a test mostly differs in its fixture and
 * format. The text report is held against one produced through the screen's own menu with scripted
 * keys; the CSV, JSON and brick-wall forms against figures written out here; the chart by
 * searching its SVG and rendering it. Damaged records and a failing clock break counts off midway,
 * and the output must still be closed in its format.
 */
#include "batch/batch_count.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <regex>
#include <sstream>
#include <string>

#include "count/report.h"
#include "database/readers.h"
#include "tests/support/families.h"
#include "tests/support/generation_lists.h"
#include "tests/support/main_flow_window.h"
#include "tests/support/quiet_count.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::GenerationListsIn;
using testing::kCousins;
using testing::kDeletedAndMissing;
using testing::kLoop;
using testing::kMainFlowFooter;
using testing::kTwoGenerations;
using testing::MainFlowWindow;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;

using BatchRun = testing::QuietCount;

// Takes the options by value because it fills in the fixture's folder when the caller left the
// database empty. A test that needs another path, such as a folder that does not exist, sets it
// beforehand and it is kept.
BatchRun Count(const TempFolder& folder, BatchCountOptions options) {
  if (options.database.empty()) options.database = folder.DatabaseFolder();
  BatchRun run = testing::CountQuietly(options);
  // A count that an error cut off may leave its lists, as on the screen.
  if (run.status == 0) {
    EXPECT_EQ(GenerationListsIn(folder), 0);
  }
  return run;
}

// Leaves the database empty for Count to fill in; a test that calls CountWithoutScreen directly
// has to set it itself.
BatchCountOptions Options(std::int32_t rin, BatchFormat format, bool list = false) {
  BatchCountOptions options;
  options.rin = rin;
  options.format = format;
  options.list = list;
  return options;
}

// The report file "File and Screen" writes for `rin` on the same date.
std::string ScreenReportFile(const TempFolder& folder, std::int32_t rin) {
  // A folder of its own keeps the report out of the database folder that the batch run reads
  // afterwards.
  TempFolder report_folder;
  const std::string report = report_folder.File("REPORT.TXT");
  // The script answers the report menu: 3 for the file, the report's path closed by Enter, then
  // one more key. The keys must match the prompts in number and order.
  TestConsole test("3" + report + "{Enter}x");
  WindowSpec window = MainFlowWindow(10, 24, 3);
  IndividualRecord individual;
  MarriageRecord marriage;
  const std::string database = folder.DatabaseFolder();
  ReadIndividual(database, rin, individual);
  ProduceReport(test.console, ReportMenu{window, kMainFlowFooter, [] {}}, database, rin,
                ReadHighestRin(database), individual, marriage);
  // The file is read into the return value before report_folder is destroyed at the end of the
  // function.
  return ReadBytes(report);
}

// CP437 to UTF-8 and CR LF to LF for the few bytes the fixtures hold.
std::string AsUtf8Lines(std::string text) {
  // Each pass removes one CR, so the search can restart from the beginning and still come to an
  // end.
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  // Byte 81 hex is ü in code page 437. Its UTF-8 form is C3 BC, which holds no 81, so a replaced
  // letter is not found again.
  for (std::size_t at; (at = text.find('\x81')) != std::string::npos;) text.replace(at, 1, "ü");
  return text;
}

TEST(CountWithoutScreen, TextIsTheReportFileAsUtf8OrAsItsOwnBytes) {
  // One fixture whose count runs to completion and one that loops, so both endings of the report
  // are compared.
  for (const char* description : {kCousins, kLoop}) {
    TempFolder folder;
    folder.Build(description);
    const std::string report = ScreenReportFile(folder, 1);
    const BatchRun utf8 = Count(folder, Options(1, BatchFormat::kText));
    EXPECT_EQ(utf8.status, 0) << utf8.err;
    EXPECT_EQ(utf8.out, AsUtf8Lines(report));
    BatchCountOptions cp437 = Options(1, BatchFormat::kText);
    // With cp437 set, the output must equal the screen's file unconverted, CR LF line ends
    // included.
    cp437.cp437 = true;
    EXPECT_EQ(Count(folder, cp437).out, report);
  }
}

// A name may hold any byte. The screen shows CR, LF, tab, 1 and 127 as
// glyphs; so does the text form, whose name line stays one line.
TEST(CountWithoutScreen, TextShowsTheNamesControlBytesAsGlyphsOnItsOneLine) {
  TempFolder folder;
  // The glyphs stand for code page 437 bytes: ♪ is 13 (CR), ◙ is 10 (LF), ☺ is 1, ⌂ is 127 and ○
  // is 9 (tab). The expected name line below spells them as raw bytes.
  folder.Build(R"(
    individual 1
      surname Smith♪◙Jones
      given ☺Ann⌂○Lee
      parents 1
    marriage 1 2 0
    individual 2
  )");
  const std::string report = ScreenReportFile(folder, 1);
  // The name with its RIN takes 30 characters, control bytes counted as one each, so 25 blanks on
  // either side make up an 80-column line.
  const std::string centring(25, ' ');
  // The literal is split after \x01 because a hex escape takes in as many hex digits as follow,
  // and the A of Ann is one.
  const std::string name_line = centring +
                                "Smith\r\nJones, \x01"
                                "Ann\x7f\tLee RIN: 1\r\n";
  // An ASSERT, since cutting off the name line below makes sense only if the report really starts
  // with it.
  ASSERT_TRUE(report.starts_with(name_line)) << report;
  // The name line is set apart because AsUtf8Lines would take the CR LF inside the surname for a
  // line end. Only the remainder can go through it.
  const std::string rest = report.substr(name_line.size());

  EXPECT_EQ(Count(folder, Options(1, BatchFormat::kText)).out,
            centring + "Smith♪◙Jones, ☺Ann⌂○Lee RIN: 1\n" + AsUtf8Lines(rest));
  BatchCountOptions cp437 = Options(1, BatchFormat::kText);
  cp437.cp437 = true;
  EXPECT_EQ(Count(folder, cp437).out, report);
}

TEST(CountWithoutScreen, CsvGivesEachGenerationsFigures) {
  // The figures in a row check each other: lines + missing_parents + line_ended = possible,
  // different + repeats = lines, and father_side + mother_side = lines. In the deleted-ancestor
  // case generation 4 has 1 + 3 + 4 = 8. A parent missing in one generation counts as two ended
  // places in the next, so 1 missing in generation 2 gives 2 ended in generation 3. In the
  // two-generation case the last row has 2 different but 1 new, since the other was met earlier.
  const struct {
    const char* name;
    const char* description;
    std::string rows;
    std::string err;
  } cases[] = {
      {"cousins who married", kCousins,
       "2,2,2,100.000000,2,0,0,2,0,1,1\n"
       "3,4,4,100.000000,4,0,0,4,0,2,2\n"
       "4,4,8,50.000000,2,2,4,2,0,2,2\n",
       ""},
      {"a deleted ancestor and missing parents", kDeletedAndMissing,
       "2,1,2,50.000000,1,0,1,1,0,1,0\n"
       "3,2,4,50.000000,2,0,0,2,2,2,0\n"
       "4,1,8,12.500000,1,0,3,1,4,1,0\n",
       ""},
      {"an ancestor in two generations", kTwoGenerations,
       "2,2,2,100.000000,2,0,0,2,0,1,1\n"
       "3,4,4,100.000000,4,0,0,4,0,2,2\n"
       "4,2,8,25.000000,2,0,6,1,0,0,2\n",
       ""},
      {"a loop ends where the report ends, and standard error says so", kLoop,
       "2,2,2,100.000000,2,0,0,2,0,1,1\n",
       "tallyroot: The ancestry loops back on itself: an individual is his own ancestor.\n"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Build(c.description);
    const BatchRun run = Count(folder, Options(1, BatchFormat::kCsv));
    // A loop is a regular ending: the message goes to standard error, yet the status stays 0 and
    // the rows before it stand.
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.out,
              "generation,lines,possible,percent,different,repeats,missing_parents,new,line_ended,"
              "father_side,mother_side\n" +
                  c.rows)
        << c.name;
  }
}

TEST(CountWithoutScreen, JsonGivesTheSubjectTheGenerationsTheTotalsAndTheEnding) {
  TempFolder folder;
  folder.Build(kCousins);
  // The totals follow from the generations: ecg is 2/2 + 4/4 + 4/8 = 2.5, and collapse is 1 - 8/10
  // = 0.2, from 8 different ancestors on 10 lines. Generations 2 and 3 are full, which makes
  // complete_generations 2.
  EXPECT_EQ(Count(folder, Options(1, BatchFormat::kJson)).out, R"({
  "rin": 1,
  "name": "Fenwick, Anna",
  "date": "1995-03-07",
  "generations": [
    {"generation": 2, "lines": 2, "possible": 2, "percent": 100.000000, "different": 2, "repeats": 0, "missing_parents": 0, "new": 2, "line_ended": 0, "father_side": 1, "mother_side": 1},
    {"generation": 3, "lines": 4, "possible": 4, "percent": 100.000000, "different": 4, "repeats": 0, "missing_parents": 0, "new": 4, "line_ended": 0, "father_side": 2, "mother_side": 2},
    {"generation": 4, "lines": 4, "possible": 8, "percent": 50.000000, "different": 2, "repeats": 2, "missing_parents": 4, "new": 2, "line_ended": 0, "father_side": 2, "mother_side": 2}
  ],
  "totals": {"lines": 10, "different": 8, "last_generation": 4, "ecg": 2.500000, "complete_generations": 2, "pci4": 0.375000, "collapse": 0.200000, "brick_walls": 4},
  "ended": "complete"
}
)");

  // In the first case pci4 is the harmonic mean of the two sides. The father's side has 2 of 2
  // places in generation 3 and 0 of 4 in generation 4, so (1 + 0) / 4 = 0.25; the mother's has (1
  // + 0.5) / 4 = 0.375; together they give 0.3. A side with nothing in those generations brings it
  // to 0, as in the other two cases.
  const struct {
    const char* description;
    std::string totals;
  } endings[] = {
      {kTwoGenerations,
       R"("totals": {"lines": 8, "different": 7, "last_generation": 4, "ecg": 2.250000, "complete_generations": 2, "pci4": 0.300000, "collapse": 0.125000, "brick_walls": 4},
  "ended": "complete")"},
      {kLoop,
       R"("totals": {"lines": 2, "different": 2, "last_generation": 2, "ecg": 1.000000, "complete_generations": 1, "pci4": 0.000000, "collapse": 0.000000, "brick_walls": 0},
  "ended": "loop")"},
      {kDeletedAndMissing,
       R"("totals": {"lines": 4, "different": 4, "last_generation": 4, "ecg": 1.125000, "complete_generations": 0, "pci4": 0.000000, "collapse": 0.000000, "brick_walls": 4},
  "ended": "complete")"},
  };
  for (const auto& ending : endings) {
    TempFolder other;
    other.Build(ending.description);
    const std::string json = Count(other, Options(1, BatchFormat::kJson)).out;
    // The line break before and the closing brace after pin the position: the totals and the
    // ending must be the last members of the object.
    EXPECT_NE(json.find("\n  " + ending.totals + "\n}\n"), std::string::npos) << json;
  }
}

TEST(CountWithoutScreen, ListGivesEachGenerationsIndividualsInRinOrder) {
  TempFolder folder;
  folder.Build(kCousins);
  // With the list asked for, CSV has a row for each different ancestor of a generation instead of
  // one row of figures. Repeated descent shows in the last column: RINs 8 and 9 with 2 lines each
  // make up the 4 lines of generation 4. A quote inside a name is doubled.
  EXPECT_EQ(Count(folder, Options(1, BatchFormat::kCsv, true)).out,
            "generation,rin,name,birth,lines\n"
            "2,2,\"Fenwick, John Robert\",3 Jun 1932,1\n"
            "2,3,\"Lee, \"\"Kit\"\", Mary\",ABT  1935,1\n"
            "3,4,\"Fenwick, Tom\",,1\n"
            "3,5,\"Moor, Ruth\",,1\n"
            "3,6,\"Moor, Paul\",,1\n"
            "3,7,\"Lee, Jo\",,1\n"
            "4,8,\"Moor, Adam\",1850,2\n"
            "4,9,\"Müller, Eva\",,2\n");

  // JSON keeps the generation's figures and nests the individuals under "ancestors". The searched
  // text runs on to the bracket that closes the generations, so generation 4 must also be the
  // last.
  const std::string json = Count(folder, Options(1, BatchFormat::kJson, true)).out;
  EXPECT_NE(json.find(R"(
    {"generation": 4, "lines": 4, "possible": 8, "percent": 50.000000, "different": 2, "repeats": 2, "missing_parents": 4, "new": 2, "line_ended": 0, "father_side": 2, "mother_side": 2, "ancestors": [
      {"rin": 8, "name": "Moor, Adam", "birth": "1850", "lines": 2},
      {"rin": 9, "name": "Müller, Eva", "birth": "", "lines": 2}
    ]}
  ],)"),
            std::string::npos)
      << json;
  // The same quoted nickname is escaped with backslashes here, where CSV doubles the quotes.
  EXPECT_NE(json.find(R"("name": "Lee, \"Kit\", Mary")"), std::string::npos) << json;
}

BatchCountOptions WallsOptions(BatchFormat format) {
  BatchCountOptions options = Options(1, format);
  options.rank_walls = true;
  return options;
}

TEST(CountWithoutScreen, BrickWallsAreRankedByWeightThenGenerationThenRin) {
  TempFolder folder;
  folder.Build(kCousins);
  // The weight is the share of the next generation that the missing parents would fill. Tom, on 1
  // line in generation 3, lacks 2 of the 8 places of generation 4, and Adam, on 2 lines in
  // generation 4, lacks 4 of the 16 after it: both 0.25. All four tie, so generation and then RIN
  // decide the order. Adam stands at numbers 10 and 12 of the ancestor numbering, and the lower
  // one is shown.
  EXPECT_EQ(Count(folder, WallsOptions(BatchFormat::kCsv)).out,
            "rank,rin,name,birth,missing,generation,lines,sosa,weight\n"
            "1,4,\"Fenwick, Tom\",,both,3,1,4,0.25\n"
            "2,7,\"Lee, Jo\",,both,3,1,7,0.25\n"
            "3,8,\"Moor, Adam\",1850,both,4,2,10,0.25\n"
            "4,9,\"Müller, Eva\",,both,4,2,11,0.25\n");
  EXPECT_EQ(Count(folder, WallsOptions(BatchFormat::kJson)).out, R"({
  "rin": 1,
  "name": "Fenwick, Anna",
  "date": "1995-03-07",
  "brick_walls": [
    {"rank": 1, "rin": 4, "name": "Fenwick, Tom", "birth": "", "missing": "both", "generation": 3, "lines": 1, "sosa": 4, "weight": 0.25},
    {"rank": 2, "rin": 7, "name": "Lee, Jo", "birth": "", "missing": "both", "generation": 3, "lines": 1, "sosa": 7, "weight": 0.25},
    {"rank": 3, "rin": 8, "name": "Moor, Adam", "birth": "1850", "missing": "both", "generation": 4, "lines": 2, "sosa": 10, "weight": 0.25},
    {"rank": 4, "rin": 9, "name": "Müller, Eva", "birth": "", "missing": "both", "generation": 4, "lines": 2, "sosa": 11, "weight": 0.25}
  ],
  "ended": "complete"
}
)");
  // Columns line up by the characters a person sees, ü being one.
  EXPECT_EQ(Count(folder, WallsOptions(BatchFormat::kText)).out,
            "Brick walls of Fenwick, Anna (RIN 1), counted 1995-03-07\n"
            "Ancestors whose father or mother is unknown, ranked by how much finding them\n"
            "would add to the equivalent complete generations (the weight).\n"
            "\n"
            "Rank  RIN  Name          Birth  Missing  Gen.  Lines  Sosa  Weight\n"
            "   1    4  Fenwick, Tom         both        3      1     4    0.25\n"
            "   2    7  Lee, Jo              both        3      1     7    0.25\n"
            "   3    8  Moor, Adam    1850   both        4      2    10    0.25\n"
            "   4    9  Müller, Eva          both        4      2    11    0.25\n");
}

TEST(CountWithoutScreen, BrickWallsSayHowTheCountEnded) {
  TempFolder looped;
  // Each marriage has a father and 0 for the mother, so every individual lacks a mother, and RIN 3
  // points back to marriage 2, where he is the father himself.
  looped.Build(R"(
    individual 1
      parents 1
    marriage 1 2 0
    individual 2
      parents 2
    marriage 2 3 0
    individual 3
      parents 2)");
  // RIN 3 is his own father, from generation 3 to the last one shown.
  const BatchRun text = Count(looped, WallsOptions(BatchFormat::kText));
  // Ranking walls treats a loop as the plain count does: status 0, with the ending told in the
  // output.
  EXPECT_EQ(text.status, 0);
  EXPECT_TRUE(
      text.out.ends_with("\nCounting stopped after generation 60: the ancestry loops "
                         "back on itself.\n"))
      << text.out;
  const BatchRun json = Count(looped, WallsOptions(BatchFormat::kJson));
  // Generations 3 to 60 give RIN 3 his 58 lines, and 4 is his first ancestor number (1, 2, 4). His
  // missing mother weighs 1/8 + 1/16 + ... down to generation 60, which falls short of 0.25 by too
  // little to show. RINs 1 and 2 rank above him.
  EXPECT_NE(
      json.out.find(
          R"({"rank": 3, "rin": 3, "name": ",", "birth": "", "missing": "mother", "generation": 3, "lines": 58, "sosa": 4, "weight": 0.25})"),
      std::string::npos)
      << json.out;
  EXPECT_TRUE(json.out.ends_with("],\n  \"ended\": \"loop\"\n}\n")) << json.out;

  // RIN 2's parents' marriage has a negative number: error 63 in the walk.
  TempFolder damaged;
  damaged.Build(R"(
    individual 1
      parents 1
    marriage 1 2 0
    individual 2
      parents -5)");
  const BatchRun failed = Count(damaged, WallsOptions(BatchFormat::kJson));
  EXPECT_EQ(failed.status, 1);
  // Even after an error the array and the object are closed, so that a reader still gets
  // well-formed JSON along with status 1.
  EXPECT_TRUE(failed.out.ends_with(
      "\n  ],\n  \"ended\": \"error\",\n  \"error\": \"error 63 (bad record number)\"\n}\n"))
      << failed.out;
}

TEST(CountWithoutScreen, RefusesWhatTheScreenRefusesWithStatusOneAndNoOutput) {
  TempFolder folder;
  // The header allows RINs up to 4. RIN 2 is marked deleted by sex D but does have parents, so its
  // message can come only from the deletion; RIN 3 is present without parents.
  folder.Build(R"(
    header "         4"
    individual 1
      parents 1
    marriage 1 2 0
    individual 2
      sex D
      parents 1
    individual 3
  )");
  const struct {
    std::int32_t rin;
    std::string err;
  } cases[] = {
      {0, "tallyroot: RINs must be between 1 and 4 .\n"},
      {5, "tallyroot: RINs must be between 1 and 4 .\n"},
      {2, "tallyroot: Individual record is deleted.\n"},
      {3, "tallyroot: Individual has no parents.\n"},
  };
  for (const auto& c : cases) {
    BatchCountOptions options = Options(c.rin, BatchFormat::kJson);
    // Naming an output file shows that the refusal comes before the file is created; the check
    // below finds none.
    options.output = folder.File("out.json");
    const BatchRun run = Count(folder, options);
    EXPECT_EQ(run.status, 1) << c.rin;
    EXPECT_EQ(run.err, c.err) << c.rin;
    EXPECT_EQ(run.out, "") << c.rin;
    EXPECT_FALSE(std::filesystem::exists(folder.File("out.json"))) << c.rin;
  }
}

TEST(CountWithoutScreen, AnErrorEndsTheOutputInItsFormAndGoesToStandardError) {
  // RIN 2's parents' marriage has a negative number: error 63 in the walk.
  TempFolder folder;
  folder.Build(R"(
    individual 1
      parents 1
    marriage 1 2 0
    individual 2
      parents -5
  )");
  const BatchRun json = Count(folder, Options(1, BatchFormat::kJson));
  EXPECT_EQ(json.status, 1);
  EXPECT_TRUE(json.err.starts_with("tallyroot: error 63 (bad record number)")) << json.err;
  // What follows the program's name is reused as the JSON "error" text. Its last character, the
  // line end, is dropped when it is put in below.
  const std::string error = json.err.substr(std::string("tallyroot: ").size());
  // Generation 2 was finished before the walk failed, so its figures and totals stay: 1 of 2
  // places filled gives an ecg of 0.5.
  EXPECT_NE(json.out.find(R"(
    {"generation": 2, "lines": 1, "possible": 2, "percent": 50.000000, "different": 1, "repeats": 0, "missing_parents": 1, "new": 1, "line_ended": 0, "father_side": 1, "mother_side": 0}
  ],
  "totals": {"lines": 1, "different": 1, "last_generation": 2, "ecg": 0.500000, "complete_generations": 0, "pci4": 0.000000, "collapse": 0.000000, "brick_walls": 1},
  "ended": "error",
  "error": ")" + error.substr(0, error.size() - 1) +
                          "\"\n}\n"),
            std::string::npos)
      << json.out;

  const BatchRun text = Count(folder, Options(1, BatchFormat::kText));
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.err, json.err);
  // The text form likewise keeps the generation it had already counted.
  EXPECT_NE(text.out.find("Generation #  2 has      1 for"), std::string::npos) << text.out;

  // RIN 3's surname node is negative: error 63 while generation 2 is listed.
  TempFolder damaged;
  // Records are 92 bytes with the header as record 0, so RIN 3 starts at byte 3 * 92 = 276. FE FF,
  // low byte first, is -2 in 16 bits.
  damaged.Build(std::string(kCousins) + "raw INDIV2.DAT " + std::to_string(3 * 92) + " FE FF\n");
  const BatchRun listed = Count(damaged, Options(1, BatchFormat::kJson, true));
  EXPECT_EQ(listed.status, 1);
  // The list breaks off after RIN 2, but the totals still count both lines of generation 2,
  // because counting it was done before its names were read.
  EXPECT_NE(listed.out.find(R"(
      {"rin": 2, "name": "Fenwick, John Robert", "birth": "3 Jun 1932", "lines": 1}
    ]}
  ],
  "totals": {"lines": 2, "different": 2, "last_generation": 2, "ecg": 1.000000, "complete_generations": 1, "pci4": 0.000000, "collapse": 0.000000, "brick_walls": 0},
  "ended": "error",)"),
            std::string::npos)
      << listed.out;

  TempFolder nowhere;
  BatchCountOptions missing = Options(1, BatchFormat::kCsv);
  // The path is given with a closing backslash, while the expected message names the folder
  // without it.
  missing.database = nowhere.File("gone") + "\\";
  const BatchRun not_found = Count(nowhere, missing);
  EXPECT_EQ(not_found.status, 1);
  EXPECT_EQ(not_found.err, "tallyroot: error 76 (path not found): " + nowhere.File("gone") + "\n");
  EXPECT_EQ(not_found.out, "");
}

TEST(CountWithoutScreen, OutputGoesToTheNamedFileButNeverOverADatabaseFile) {
  TempFolder folder;
  folder.Build(kCousins);
  BatchCountOptions options = Options(1, BatchFormat::kCsv);
  options.output = folder.File("counts.csv");
  const BatchRun run = Count(folder, options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  // The file must hold exactly what the same count otherwise sends to standard output, which
  // stayed empty above.
  EXPECT_EQ(ReadBytes(folder.File("counts.csv")), Count(folder, Options(1, BatchFormat::kCsv)).out);

  // The name is in lower case on purpose: the database's files are recognised whatever the case,
  // and the message gives the name as it is on disk.
  options.output = folder.DatabaseFolder() + "marr2.dat";
  const BatchRun database_file = Count(folder, options);
  EXPECT_EQ(database_file.status, 1);
  EXPECT_EQ(database_file.err,
            "tallyroot: " + folder.File("MARR2.DAT") + ": is a file of the database\n");
  // This name is turned away by another route, as run-time error 70, so only the start of the
  // message is compared.
  options.output = folder.DatabaseFolder() + "TR01.LST";
  const BatchRun list = Count(folder, options);
  EXPECT_EQ(list.status, 1);
  EXPECT_TRUE(list.err.starts_with("tallyroot: error 70 (permission denied)")) << list.err;
}

TEST(CountWithoutScreen, TheChartRendersAndNamesWhatItShows) {
  // The cases share this folder and write the same chart.svg one after another, so each run also
  // has to replace an existing file.
  const TempFolder charts;
  std::string cousins = kCousins;
  const std::string first_name = "surname Fenwick\n    given Anna";
  // The new surname holds the characters XML reserves, which the chart must write as entities. The
  // given name goes with the old text, leaving the comma with nothing after it. If the fixture no
  // longer held the searched text, find would give npos and replace would throw.
  cousins.replace(cousins.find(first_name), first_name.size(), "surname Smith & <Sons>");
  // The longest name a record can hold: four texts of 17 characters.
  std::string longest = kCousins;
  longest.replace(longest.find(first_name), first_name.size(),
                  "surname Wolfeschlegelstei\n    given Hubert Blaine Wol | "
                  "Maximilian Ottoka | Bartholomäus Jer");
  // Chain(2) checks the singular forms. Chain(1000) checks the cut to 100 bars and the exactness
  // of big numbers: generation 101 has 2^100 places, and less 1 line and 1 unknown parent that
  // leaves a figure ending in 374, which neither 64 bits nor a double could hold to the last
  // digit.
  const struct {
    std::string description;
    std::vector<std::string> shown;
  } cases[] = {
      {cousins,
       {"Ancestors of Smith &amp; &lt;Sons&gt;, (RIN 1)",
        "10 lines of descent, 8 different ancestors, 2 repeats, last generation 4.",
        "Equivalent complete generations 2.500000, complete generations 2, pedigree "
        "completeness (4 generations) 37.5%, collapse 20.0%, 4 brick walls.",
        "8 places: 4 lines (2 new, 2 reached before), 4 parent unknown, 0 line ended"}},
      {kTwoGenerations, {"8 lines of descent, 7 different ancestors, 1 repeat,"}},
      {testing::Chain(2),
       {"1 line of descent, 1 different ancestor, 0 repeats, last generation 2.", "2 brick walls",
        "2 places: 1 line (1 new, 0 reached before), 1 parent unknown"}},
      {kLoop, {"the ancestry loops back on itself"}},
      {testing::Chain(1000),
       {"Only generations 2 to 101 are drawn; the count reached generation 1000.", ">Gen. 101<",
        "2^100 places: 1 line (1 new, 0 reached before), 1 parent unknown, "
        "1,267,650,600,228,229,401,496,703,205,374 line ended"}},
      {longest,
       {"Ancestors of Wolfeschlegelstei, Hubert Blaine Wol Maximilian Ottoka Bartholomäus Jer "
        "(RIN 1)</text>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.front());
    TempFolder database;
    database.Build(c.description);
    BatchCountOptions options = Options(1, BatchFormat::kSvg);
    options.output = charts.File("chart.svg");
    const BatchRun run = Count(database, options);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadBytes(charts.File("chart.svg"));
    for (const std::string& part : c.shown) EXPECT_NE(svg.find(part), std::string::npos) << part;
    // The legend's words and the date have to be there in every chart, whichever parts its bars
    // contain.
    for (const char* part : {"reached before", "parent unknown", "line ended", "1995-03-07"}) {
      EXPECT_NE(svg.find(part), std::string::npos) << part;
    }
    // No chart may go past generation 101, the long chain's included.
    EXPECT_EQ(svg.find(">Gen. 102<"), std::string::npos);
    const std::string render =
        "rsvg-convert -o '" + charts.File("chart.png") + "' '" + charts.File("chart.svg") + "'";
    // Rendering proves that the SVG is well formed, which the text searches cannot. It needs
    // rsvg-convert on the path of the machine running the tests.
    EXPECT_EQ(std::system(render.c_str()), 0) << "rsvg-convert (librsvg2-bin) failed:\n" << svg;
    EXPECT_GT(std::filesystem::file_size(charts.File("chart.png")), 0U);
  }
}

}  // namespace
}  // namespace tallyroot

namespace tallyroot {
namespace {

// Memory running out in the middle of a walk (here the progress line's
// clock is what finds none) is run-time error 7: its one line, the output
// ended with it, the lists gone.
TEST(CountWithoutScreen, RunningOutOfMemoryIsError7WithTheListsRemoved) {
  TempFolder folder;
  // The chain is long enough for the clock to be read 20 times before the walk is over.
  folder.Build(testing::Chain(40));
  int reads = 0;
  std::ostringstream progress_text;
  // Time stands still at 0, so the line never becomes due; only the number of readings matters.
  // Just the 20th throws, so a later reading would pass unnoticed but for the count checked at the
  // end.
  ProgressLine progress(progress_text, true, [&reads]() -> std::int64_t {
    if (++reads == 20) throw std::bad_alloc();
    return 0;
  });
  TestConsole test;
  std::ostringstream out;
  std::ostringstream err;
  BatchCountOptions options = Options(1, BatchFormat::kJson);
  options.database = folder.DatabaseFolder();
  // Called directly rather than through Count, because the test has to supply its own progress
  // line.
  EXPECT_EQ(CountWithoutScreen(test.console, options, out, err, progress), 1);
  EXPECT_EQ(err.str(), "tallyroot: error 7 (out of memory)\n");
  EXPECT_TRUE(
      out.str().ends_with("\"ended\": \"error\",\n  \"error\": \"error 7 (out of memory)\"\n}\n"))
      << out.str();
  // Count checks for leftover lists only after status 0; here they must be gone although the run
  // failed.
  EXPECT_EQ(GenerationListsIn(folder), 0);
  EXPECT_EQ(reads, 20);
}

// Each bar's coloured parts lie side by side from the bar's left edge, each
// as wide as its share of the generation's places (at least a unit wide),
// so that a full generation's parts add up to the whole bar.
TEST(CountWithoutScreen, TheBarsPartsShareTheBarInProportion) {
  TempFolder folder;
  folder.Build(kCousins);
  const std::string svg = Count(folder, Options(1, BatchFormat::kSvg)).out;
  // Captures x, y, width and fill of rectangles of the bars' height, 14.0.
  const std::regex rect(
      R"re(<rect x="([0-9.]+)" y="([0-9.]+)" width="([0-9.]+)" height="14.0" fill="(#[0-9a-f]+)"/>)re");
  // Captures the places, then the three parts that may be drawn in colour: new, reached before,
  // and parent unknown. Ended lines are left out, as they get no coloured part.
  const std::regex label(
      R"re(>(\d+) places: \d+ lines? \((\d+) new, (\d+) reached before\), (\d+) parent unknown)re");
  auto labels = std::sregex_iterator(svg.begin(), svg.end(), label);
  int full_rows = 0;
  double bar_x = 0;
  double bar_width = 0;
  std::vector<std::pair<double, double>> parts;  // x and width
  // Compares the parts gathered for one bar with the next label, so bars and labels must come in
  // the same order. A failed ASSERT leaves only this lambda, not the test.
  auto check_row = [&] {
    ASSERT_NE(labels, std::sregex_iterator());
    const double places = std::stod((*labels)[1]);
    std::vector<double> shares;
    for (int i = 2; i <= 4; ++i) {
      // A part of zero places is expected to have no rectangle at all, so it is skipped to keep
      // shares and parts in step.
      if (const double part = std::stod((*labels)[i]); part > 0) shares.push_back(part / places);
    }
    ++labels;
    ASSERT_EQ(parts.size(), shares.size());
    double x = bar_x;
    double sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_NEAR(parts[i].first, x, 0.1);
      EXPECT_NEAR(parts[i].second, std::max(1.0, bar_width * shares[i]), 0.1) << i;
      // Moves on by the width actually drawn, so a part widened to one unit shifts the ones after
      // it.
      x += parts[i].second;
      sum += shares[i];
    }
    // Exact comparison works because the places are powers of two: generation 4 has 2/8 + 2/8 +
    // 4/8, with no rounding.
    if (sum == 1.0) {
      EXPECT_NEAR(x, bar_x + bar_width, 0.1);
      ++full_rows;
    }
  };
  bool in_row = false;
  for (auto found = std::sregex_iterator(svg.begin(), svg.end(), rect);
       found != std::sregex_iterator(); ++found) {
    const std::smatch& m = *found;
    // The grey background opens a bar and is as wide as the whole of it. Meeting the next one
    // means the previous bar's parts are complete and can be checked.
    if (m[4] == "#eeeeee") {
      if (in_row) check_row();
      in_row = true;
      bar_x = std::stod(m[1]);
      bar_width = std::stod(m[3]);
      // Emptied only after check_row has used the previous bar's parts.
      parts.clear();
    } else if (in_row) {
      parts.emplace_back(std::stod(m[1]), std::stod(m[3]));
    }
  }
  // No further background follows the last bar, so it is checked here.
  if (in_row) check_row();
  // A label left over would mean a generation without its bar.
  EXPECT_EQ(labels, std::sregex_iterator());
  // Generations 2, 3 and 4 of this family have no ended lines, so all three must fill their bars;
  // this also shows that the patterns found something.
  EXPECT_GE(full_rows, 3);
}

}  // namespace
}  // namespace tallyroot
