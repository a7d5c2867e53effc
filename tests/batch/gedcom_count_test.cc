// Counts of a GEDCOM file: the same forms and figures as a Stemhold count,
// its people named by their cross-references, its oddities on standard
// error, and nothing written but the chosen output.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_count.h"
#include "platform/text/utf8_text.h"
#include "tests/support/quiet_count.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"
#include "tools/gedcom_export.h"

namespace tallyroot {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;
using testing::WriteBytes;

const std::filesystem::path kSample =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "sample";

// @I1@ has a father @I2@ and a mother @I4@ (a family link to @F9@, which is
// not in the file, and one line without a level); @I4@ has the parents
// @I5@ and @I3@, the wife entered first.
constexpr char kFamily[] =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Ann /Low/\n1 SEX F\n1 BIRT\n2 DATE ABT 1950\n1 FAMC @F1@\n1 FAMS @F9@\n"
    "0 @I2@ INDI\n1 NAME Bob /Low/\n1 SEX M\n"
    "just words\n"
    "0 @I3@ INDI\n1 NAME Cy /Ng/\n1 SEX M\n"
    "0 @I4@ INDI\n1 NAME Dee /Ng/\n1 SEX F\n1 FAMC @F2@\n"
    "0 @I5@ INDI\n1 NAME Eve /Ray/\n1 SEX F\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I4@\n1 CHIL @I1@\n"
    "0 @F2@ FAM\n1 HUSB @I5@\n1 WIFE @I3@\n1 CHIL @I4@\n"
    "0 TRLR\n";

using Counted = testing::QuietCount;

Counted Count(const std::string& database, const std::string& person, BatchFormat format,
              void (*adjust)(BatchCountOptions&) = nullptr) {
  BatchCountOptions options;
  options.database = database;
  // As the options reader takes --count: a RIN where the value reads as one.
  options.person = person;
  options.all = person == "all";
  std::from_chars(person.data(), person.data() + person.size(), options.rin);
  options.format = format;
  if (adjust) adjust(options);
  return testing::CountQuietly(options);
}

std::vector<std::string> Entries(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File(""))) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(GedcomCount, NamesEachPersonByTheCrossReferenceAsWrittenOrWithoutItsAtSigns) {
  TempFolder folder;
  const std::string file = folder.File("tree.ged");
  WriteBytes(file, kFamily);
  const Counted run = Count(file, "@I1@", BatchFormat::kCsv,
                            [](BatchCountOptions& options) { options.list = true; });
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "generation,id,name,birth,lines\n"
            "2,@I2@,\"Low, Bob\",,1\n"
            "2,@I4@,\"Ng, Dee\",,1\n"
            "3,@I3@,\"Ng, Cy\",,1\n"
            "3,@I5@,\"Ray, Eve\",,1\n");
  EXPECT_EQ(
      Count(file, "I1", BatchFormat::kCsv, [](BatchCountOptions& options) { options.list = true; })
          .out,
      run.out);
  // The father's half holds @I2@ alone; the mother's father is @I3@ by SEX.
  const Counted json = Count(file, "I1", BatchFormat::kJson);
  EXPECT_NE(json.out.find("\"id\": \"@I1@\",\n  \"name\": \"Low, Ann\""), std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("{\"generation\": 3, \"lines\": 2, \"possible\": 4, \"percent\": "
                          "50.000000, \"different\": 2, \"repeats\": 0, \"missing_parents\": 2, "
                          "\"new\": 2, \"line_ended\": 0, \"father_side\": 0, \"mother_side\": 2}"),
            std::string::npos)
      << json.out;
  const Counted walls = Count(file, "I1", BatchFormat::kText,
                              [](BatchCountOptions& options) { options.rank_walls = true; });
  EXPECT_NE(walls.out.find("Brick walls of Low, Ann (ID @I1@)"), std::string::npos) << walls.out;
  EXPECT_NE(walls.out.find("Rank  ID    Name"), std::string::npos) << walls.out;

  const Counted missing = Count(file, "I7", BatchFormat::kText);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_TRUE(missing.err.ends_with("tallyroot: " + file + ": no individual I7\n")) << missing.err;
}

TEST(GedcomCount, GivesTheFiguresAndReportOfTheSameFamilyInAStemholdDatabase) {
  TempFolder folder;
  folder.Build(ReadBytes((kSample / "family.txt").string()));
  const std::string file = folder.File("family.ged");
  WriteBytes(file, DatabaseAsGedcom(folder.DatabaseFolder()));
  for (const int rin : {1, 5, 13}) {
    SCOPED_TRACE(rin);
    const std::string id = "I" + std::to_string(rin);
    const Counted stemhold =
        Count(folder.DatabaseFolder(), std::to_string(rin), BatchFormat::kText);
    const Counted gedcom = Count(file, id, BatchFormat::kText);
    EXPECT_EQ(gedcom.status, 0) << gedcom.err;
    // Only the name line differs: the cross-reference in place of the RIN.
    const auto after_name = [](const std::string& text) { return text.substr(text.find('\n')); };
    EXPECT_EQ(after_name(gedcom.out), after_name(stemhold.out)) << gedcom.err;
    EXPECT_NE(gedcom.out.find(" ID: @" + id + "@\n"), std::string::npos) << gedcom.out;
    const Counted stemhold_csv =
        Count(folder.DatabaseFolder(), std::to_string(rin), BatchFormat::kCsv);
    EXPECT_EQ(Count(file, id, BatchFormat::kCsv).out, stemhold_csv.out);
  }
  const Counted no_parents = Count(file, "I40", BatchFormat::kText);
  EXPECT_NE(no_parents.out.find("There are no parents for @I40@"), std::string::npos)
      << no_parents.out;
  std::filesystem::remove(file);
}

TEST(GedcomCount, SummarisesTheWarningsOrListsEachAndKeepsTheExitStatus) {
  TempFolder folder;
  const std::string file = folder.File("tree.ged");
  WriteBytes(file, kFamily);
  const Counted summary = Count(file, "I1", BatchFormat::kCsv);
  EXPECT_EQ(summary.status, 0);
  EXPECT_EQ(summary.err, "tallyroot: " + file +
                             ": 1 link to a record not in the file, the first on line 9\n" +
                             "tallyroot: " + file +
                             ": 1 line without a level (skipped), the first on line 13\n");
  const Counted each = Count(file, "I1", BatchFormat::kCsv,
                             [](BatchCountOptions& options) { options.warnings = true; });
  EXPECT_TRUE(each.err.starts_with(summary.err)) << each.err;
  EXPECT_NE(each.err.find("tallyroot: " + file + ": line 9: "), std::string::npos) << each.err;
  EXPECT_NE(each.err.find("tallyroot: " + file + ": line 13: "), std::string::npos) << each.err;
}

TEST(GedcomCount, WritesNothingButTheOutputAndNeverOverTheFileItReads) {
  TempFolder folder;
  const std::string file = folder.File("tree.ged");
  WriteBytes(file, kFamily);
  const std::vector<std::string> before = Entries(folder);
  for (const BatchFormat format : {BatchFormat::kText, BatchFormat::kCsv, BatchFormat::kJson,
                                   BatchFormat::kSvg, BatchFormat::kHtml}) {
    EXPECT_EQ(Count(file, "I1", format).status, 0);
    EXPECT_EQ(Count(file, "all", format == BatchFormat::kSvg ? BatchFormat::kText : format).status,
              0);
  }
  EXPECT_EQ(Entries(folder), before);
  const Counted over = Count(file, "I1", BatchFormat::kCsv,
                             [](BatchCountOptions& options) { options.output = options.database; });
  EXPECT_EQ(over.status, 1);
  EXPECT_EQ(over.err, "tallyroot: " + file + ": is the GEDCOM file being read\n");
  EXPECT_EQ(ReadBytes(file), kFamily);
}

TEST(GedcomCount, AFileThatIsNotGedcomEndsWithItsLineAndWhatIsWrong) {
  TempFolder folder;
  const std::string letter = folder.File("letter.txt");
  WriteBytes(letter, "Dear Ann,\nthe tree is in the post.\n");
  const Counted run = Count(letter, "I1", BatchFormat::kText);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("tallyroot: " + letter + ":1: ")) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

TEST(GedcomCount, FindsALoopThroughMorePeopleThanAStemholdDatabaseHolds) {
  // 32,767 people without parents, then three men each the father of the
  // one before, the first of the last: person numbers no Stemhold parent
  // field can hold.
  std::string gedcom = "0 HEAD\n";
  for (int i = 1; i <= 32767; ++i) gedcom += "0 @I" + std::to_string(i) + "@ INDI\n";
  for (const char* ring : {"A", "B", "C"}) {
    gedcom += std::string("0 @") + ring + "@ INDI\n1 SEX M\n1 FAMC @F" + ring + "@\n";
  }
  gedcom +=
      "0 @FA@ FAM\n1 HUSB @B@\n1 CHIL @A@\n0 @FB@ FAM\n1 HUSB @C@\n1 CHIL @B@\n"
      "0 @FC@ FAM\n1 HUSB @A@\n1 CHIL @C@\n0 TRLR\n";
  TempFolder folder;
  const std::string file = folder.File("ring.ged");
  WriteBytes(file, gedcom);
  const Counted run = Count(file, "A", BatchFormat::kCsv);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "tallyroot: The ancestry loops back on itself: an individual is his own "
            "ancestor.\n");
}

// The name line is centred by characters, as the Stemhold report centres
// its one-byte names: each accented letter is two bytes in UTF-8 but one
// column. A name too long for the line is cut by characters, its key whole.
TEST(GedcomCount, CentresAndCutsTheReportsNameLineByCharacters) {
  TempFolder folder;
  const std::string file = folder.File("tree.ged");
  std::string long_surname;
  for (int i = 0; i < 90; ++i) long_surname += "\u00c9";
  WriteBytes(file,
             "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Zo\u00eb Ren\u00e9e /B\u00e9r\u00e9nger/\n"
             "0 @I2@ INDI\n1 NAME Al /" +
                 long_surname + "/\n0 TRLR\n");
  const auto name_line = [&](const std::string& id) {
    const Counted run = Count(file, id, BatchFormat::kText);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out.substr(0, run.out.find('\n'));
  };
  // "Bérénger, Zoë Renée ID: @I1@" is 28 characters: column 40 - 14.
  const std::string accented = name_line("I1");
  EXPECT_EQ(accented, std::string(26, ' ') + "B\u00e9r\u00e9nger, Zo\u00eb Ren\u00e9e ID: @I1@");
  const std::string cut = name_line("I2");
  EXPECT_EQ(Utf8Characters(cut), 80U) << cut;
  EXPECT_EQ(cut, " " + long_surname.substr(0, 2 * 70) + " ID: @I2@");
}

// --cp437 asks for the report file's own code page 437 bytes, which only a
// Stemhold database has.
TEST(GedcomCount, RefusesTheCodePage437Report) {
  TempFolder folder;
  const std::string file = folder.File("tree.ged");
  WriteBytes(file, kFamily);
  const Counted run = Count(file, "I1", BatchFormat::kText,
                            [](BatchCountOptions& options) { options.cp437 = true; });
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("tallyroot: --cp437 goes with a Stemhold database\nusage:"))
      << run.err;
}

// Each wedge of the fan names its individual by the cross-reference, as the
// file writes it: data-id in place of a Stemhold fan's data-rin.
TEST(GedcomCount, TheFansWedgesNameTheirIndividualsByCrossReference) {
  TempFolder folder;
  const std::string file = folder.File("tree.ged");
  WriteBytes(file, kFamily);
  const Counted fan = Count(file, "I1", BatchFormat::kSvg, [](BatchCountOptions& options) {
    options.chart = BatchChart::kFan;
    options.generations = 3;
  });
  ASSERT_EQ(fan.status, 0) << fan.err;
  EXPECT_NE(fan.out.find("<title>Ancestors of Low, Ann (ID @I1@)</title>"), std::string::npos);
  EXPECT_NE(fan.out.find("data-sosa=\"3\" data-generation=\"2\" data-id=\"@I4@\"><path"),
            std::string::npos)
      << fan.out;
  EXPECT_NE(fan.out.find("<title>Ng, Dee (ID @I4@)\n"), std::string::npos) << fan.out;
  // Bob's parents are unknown: his places name him as their wall.
  for (const char* sosa : {"4", "5"}) {
    EXPECT_NE(fan.out.find(std::string("data-sosa=\"") + sosa +
                           "\" data-generation=\"3\" data-wall=\"@I2@\""),
              std::string::npos)
        << sosa;
  }
  EXPECT_EQ(fan.out.find("data-rin"), std::string::npos);
}

// An individual without a birth family is counted, as the census counts
// it: "no parents" and exit 0 in every form, never the Stemhold refusal,
// which comes from a parents' marriage field a GEDCOM record does not have.
TEST(GedcomCount, AnIndividualWithoutParentsIsCountedNotRefused) {
  TempFolder folder;
  const std::string file = folder.File("tree.ged");
  WriteBytes(file, kFamily);
  const Counted text = Count(file, "I5", BatchFormat::kText);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\nThere are no parents for @I5@\n"), std::string::npos) << text.out;
  const Counted csv = Count(file, "I5", BatchFormat::kCsv);
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1) << csv.out;
  const Counted census = Count(file, "all", BatchFormat::kCsv);
  EXPECT_NE(census.out.find("\n@I5@,\"Ray, Eve\",,no parents,1,0,"), std::string::npos)
      << census.out;
  // The json's ending is the census row's.
  const Counted json = Count(file, "I5", BatchFormat::kJson);
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(json.out.ends_with("\n  \"ended\": \"no parents\"\n}\n")) << json.out;
}

// @I1@, then each the father of the one before, @I40000@ the last: one line
// deeper than 16-bit generation numbers go.
std::string LineOfFathers(int people) {
  std::string gedcom = "0 HEAD\n";
  for (int i = 1; i <= people; ++i) {
    const std::string n = std::to_string(i);
    gedcom += "0 @I" + n + "@ INDI\n1 SEX M\n";
    if (i < people) gedcom += "1 FAMC @F" + n + "@\n";
  }
  for (int i = 1; i < people; ++i) {
    const std::string n = std::to_string(i);
    gedcom += "0 @F" + n + "@ FAM\n1 HUSB @I" + std::to_string(i + 1) + "@\n1 CHIL @I" + n + "@\n";
  }
  return gedcom + "0 TRLR\n";
}

TEST(GedcomCount, CountsALinePastSixteenBitGenerations) {
  TempFolder folder;
  const std::string file = folder.File("line.ged");
  WriteBytes(file, LineOfFathers(40'000));
  const Counted text = Count(file, "I1", BatchFormat::kText);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(
      text.out.find("\n   Generation #40000 has      1 for   0.000000 percent out of%2^39999\n"
                    "\n                   Generation # 40000 is the last generation.\n"
                    "                   The total number of ancestors is 39999 \n"),
      std::string::npos)
      << text.out.substr(text.out.size() - std::min<std::size_t>(text.out.size(), 400));
  const Counted census = Count(file, "all", BatchFormat::kCsv);
  EXPECT_EQ(census.status, 0) << census.err;
  EXPECT_NE(census.out.find("\n@I1@,,,complete,40000,39999,39999,"), std::string::npos)
      << census.out.substr(0, 400);
}

// Each couple the parents of the couple below, up to generation 100: every
// generation is full, its lines past 64 bits from generation 65 on.
TEST(GedcomCount, TheTextReportGivesLinesPastSixtyFourBitsExactly) {
  std::string gedcom = "0 HEAD\n0 @I1@ INDI\n1 FAMC @F1@\n";
  for (int couple = 1; couple <= 99; ++couple) {
    const std::string husband = std::to_string(2 * couple);
    const std::string wife = std::to_string(2 * couple + 1);
    const std::string family = couple < 99 ? "1 FAMC @F" + std::to_string(couple + 1) + "@\n" : "";
    gedcom += "0 @I" + husband + "@ INDI\n1 SEX M\n" + family;
    gedcom += "0 @I" + wife + "@ INDI\n1 SEX F\n" + family;
    gedcom += "0 @F" + std::to_string(couple) + "@ FAM\n1 HUSB @I" + husband + "@\n1 WIFE @I" +
              wife + "@\n";
  }
  TempFolder folder;
  const std::string file = folder.File("full.ged");
  WriteBytes(file, gedcom + "0 TRLR\n");
  const Counted text = Count(file, "I1", BatchFormat::kText);
  EXPECT_EQ(text.status, 0) << text.err;
  for (const char* line : {
           "   Generation # 33 has 4294967296 for 100.000000 percent out of    4294967296\n",
           "   Generation # 60 has 576460752303423488 for 100.000000 percent out of"
           "576460752303423488\n",
           "   Generation # 65 has 18446744073709551616 for 100.000000 percent out of%2^64\n",
           "   Generation #100 has 633825300114114700748351602688 for 100.000000 percent out "
           "of%2^99\n",
           "The total number of ancestors is 1267650600228229401496703205374 \n",
       }) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
  }
}

// On a terminal the walk and the census show their progress and clear it
// before the output.
TEST(GedcomCount, ShowsItsProgressOnATerminalAndClearsIt) {
  TempFolder folder;
  const std::string file = folder.File("tree.ged");
  WriteBytes(file, kFamily);
  for (const std::string person : {"I1", "all"}) {
    SCOPED_TRACE(person);
    BatchCountOptions options;
    options.database = file;
    options.person = person;
    options.all = person == "all";
    options.format = BatchFormat::kCsv;
    TestConsole test;
    std::ostringstream out;
    std::ostringstream err;
    std::int64_t now = 0;
    {
      // Each look at the clock moves it on more than half a second.
      ProgressLine progress(
          err, true, [&now] { return now += 600; }, [] { return 80; });
      EXPECT_EQ(CountWithoutScreen(test.console, options, out, err, progress), 0);
    }
    const std::string shown = err.str();
    EXPECT_NE(shown.find(options.all ? " of 5 people" : "\rgeneration "), std::string::npos)
        << shown;
    EXPECT_TRUE(shown.ends_with('\r')) << shown;
    EXPECT_TRUE(out.str().starts_with(options.all ? "id," : "generation,")) << out.str();
  }
}

TEST(GedcomCount, AStemholdFolderRefusesACountThatNamesNoRin) {
  TempFolder folder;
  folder.Build(ReadBytes((kSample / "family.txt").string()));
  for (const std::string value : {"12x", "99999999999", "ALL", "I1"}) {
    const Counted run = Count(folder.DatabaseFolder(), value, BatchFormat::kText);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(
        run.err.starts_with("tallyroot: --count wants a RIN or all, not '" + value + "'\nusage:"))
        << run.err;
  }
}

}  // namespace
}  // namespace tallyroot
