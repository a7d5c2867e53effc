// The census gives, for every individual, exactly the figures a single
// count of that individual gives: every person of every family the tests
// build, the sample and a made-up population, damaged ones included.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_count.h"
#include "database/readers.h"
#include "tests/damaged/sound_family.h"
#include "tests/support/families.h"
#include "tests/support/quiet_count.h"
#include "tests/support/temp_folder.h"
#include "tools/gedcom_export.h"
#include "tools/made_up_family.h"
#include "tools/made_up_gedcom.h"

namespace tallyroot {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Three steps up from this source file take off its name, `batch` and `tests`, which leaves the
// folder that holds `sample`. The path hangs on where this file stands, so moving it to another
// depth needs another number of steps.
const std::filesystem::path kSample =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "sample";

// The members of one flat JSON object, `{"key": value, ...}`, beginning at
// `at`, each value as its text stands (a string without its quotes).
std::map<std::string, std::string> FlatObject(std::string_view json, std::size_t at) {
  // Reads only well-formed text: the scan has no bounds of its own and relies on finding a brace,
  // quotes and a closing brace. `{"rin": 7, "name": "Ng"}` gives rin → 7 and name → Ng, both as
  // text.
  std::map<std::string, std::string> members;
  std::size_t i = json.find('{', at) + 1;
  while (json[i] != '}') {
    const std::size_t key_start = json.find('"', i) + 1;
    const std::size_t key_end = json.find('"', key_start);
    // The value is looked for after a colon and a space, so output written without that space
    // would not be read.
    std::size_t value = json.find(": ", key_end) + 2;
    std::string text;
    if (json[value] == '"') {
      for (++value; json[value] != '"'; ++value) {
        // An escaped character is taken as it stands without its backslash, so `\"` gives a quote
        // that does not end the string. Other escapes are not translated, which does no harm while
        // both sides of a comparison are read here.
        if (json[value] == '\\') ++value;
        text += json[value];
      }
      ++value;
    } else {
      // A bare value runs to the next comma, brace or line end and is kept as text, so `2.500000`
      // keeps its zeros. Nested objects are not followed; callers point `at` to the object they
      // want.
      const std::size_t end = json.find_first_of(",}\n", value);
      text = json.substr(value, end - value);
      value = end;
    }
    members[std::string(json.substr(key_start, key_end - key_start))] = text;
    // Steps over the comma, if there is one, and then over blanks and line ends, to stand on the
    // next key's quote or on the closing brace that ends the loop.
    i = json.find_first_not_of(" \n", json[value] == ',' ? value + 1 : value);
  }
  return members;
}

using Run = testing::QuietCount;

// The options come by value, so the caller's are left alone. The caller says who is counted, by
// `rin` or `all`; the folder and the JSON form are set here, the same for both kinds of count.
Run CountOf(const TempFolder& folder, BatchCountOptions options) {
  options.database = folder.DatabaseFolder();
  options.format = BatchFormat::kJson;
  return testing::CountQuietly(options);
}

// The census's rows by RIN.
std::map<std::int32_t, std::map<std::string, std::string>> CensusRows(const TempFolder& folder) {
  BatchCountOptions options;
  options.all = true;
  const Run census = CountOf(folder, options);
  std::map<std::int32_t, std::map<std::string, std::string>> rows;
  // A row is known by its line break, four spaces and brace, so this search depends on the
  // indentation the census writes. Searching on from `at + 1` keeps the same row from being found
  // twice.
  for (std::size_t at = census.out.find("\n    {"); at != std::string::npos;
       at = census.out.find("\n    {", at + 1)) {
    auto row = FlatObject(census.out, at);
    // A row without a `rin` throws here, which fails the test instead of passing over the row.
    rows[std::stoi(row.at("rin"))] = row;
  }
  return rows;
}

// The figures that both outputs hold under the same keys. They are compared as text, so fractions
// must agree to the last digit written. `ended` is not among them because the two outputs can word
// it differently.
constexpr const char* kTotals[] = {"last_generation",      "lines", "different", "ecg",
                                   "complete_generations", "pci4",  "collapse",  "brick_walls"};

// Every individual's census row against the single count of it.
void ExpectCensusEqualsSingleCounts(const TempFolder& folder) {
  // Goes by the numbers from 1 to the highest RIN, not by the rows found, so that an individual
  // the census left out shows as a failure.
  const auto rows = CensusRows(folder);
  const std::int32_t highest = ReadHighestRin(folder.DatabaseFolder());
  for (std::int32_t rin = 1; rin <= highest; ++rin) {
    SCOPED_TRACE("RIN " + std::to_string(rin));
    BatchCountOptions options;
    options.rin = rin;
    const Run single = CountOf(folder, options);
    const auto row = rows.find(rin);
    // The end of the error message is what tells a deleted individual. The census must then have
    // no row, and the check stops here because there is no row to read further on.
    if (single.err.ends_with("deleted.\n")) {
      EXPECT_EQ(row, rows.end());
      continue;
    }
    // An assertion that leaves the function, since the next line reads through `row`. The caller
    // still goes on to the next family.
    ASSERT_NE(row, rows.end()) << single.err;
    const std::map<std::string, std::string>& census = row->second;
    const std::string& ended = census.at("ended");
    if (single.out.empty()) {
      // Refused for having no parents' marriage, or stopped by an error
      // before the first line: the census row is all zeros.
      if (ended.starts_with("error ")) {
        // The census gives only the number, the single count also its meaning in brackets: `error
        // 63` must match a message that begins `tallyroot: error 63 (`. The bracket keeps `error
        // 6` from matching `error 63`.
        EXPECT_TRUE(single.err.starts_with("tallyroot: " + ended + " (")) << single.err;
      } else {
        EXPECT_EQ(ended, "no parents");
        EXPECT_EQ(single.err, "tallyroot: Individual has no parents.\n");
      }
      EXPECT_EQ(census.at("lines"), "0");
      continue;
    }
    // The totals are an object inside the larger one, so reading starts at their key and takes the
    // first brace from there.
    const auto totals = FlatObject(single.out, single.out.find("\"totals\": {"));
    for (const char* key : kTotals) EXPECT_EQ(census.at(key), totals.at(key)) << key;
    // The text from `"ended"` onwards has no opening brace of its own. Putting one in front makes
    // it an object that FlatObject can read, with `ended` as its first member.
    const std::string single_ended =
        FlatObject("{" + single.out.substr(single.out.find("\"ended\"")), 0).at("ended");
    // Here the walk broke off after output had begun. The single count's JSON says just `error`,
    // so the number in the census row is checked against the error message instead.
    if (single_ended == "error") {
      EXPECT_EQ(single.status, 1);
      EXPECT_TRUE(single.err.starts_with("tallyroot: " + ended + " (")) << single.err;
    } else if (single.out.find("\"generations\": []") != std::string::npos) {
      // With no generation to show, the row must say `no parents` whatever word the single count
      // ends on, as for a parents' marriage that names no valid parent.
      EXPECT_EQ(ended, "no parents");
    } else {
      EXPECT_EQ(ended, single_ended);
    }
  }
}

TEST(CensusEquality, EveryRowEqualsTheSingleCountOfItsIndividual) {
  // Held as a string so that a `raw` or `header` line can be added to it; each damaged case below
  // is this sound family with one such line.
  const std::string sound(testing::kSoundFamily);
  // In a description, `parents 1` names a marriage, and `marriage 1 2 0` gives that marriage
  // individual 2 and nobody else. In the case of the man who is his own grandfather, 1 leads to 2
  // through marriage 1, and 2 back to 1 through marriage 2.
  const struct {
    const char* name;
    std::string description;
  } families[] = {
      {"three generations", testing::kSmithFamily},
      {"a chain of seventy", testing::Chain(70)},
      {"cousins who married", testing::kCousins},
      {"a child of first cousins", testing::kCousinsChild},
      {"a deleted ancestor and missing parents", testing::kDeletedAndMissing},
      {"an ancestor in two generations", testing::kTwoGenerations},
      {"an ancestor on both sides", testing::kAncestorInTwoGenerations},
      {"a loop", testing::kLoop},
      {"the start is his own grandfather",
       "individual 1\n parents 1\nmarriage 1 2 0\nindividual 2\n parents 2\nmarriage 2 1 0\n"},
      {"the mother stored first, the father second",
       "individual 1\n parents 1\nmarriage 1 2 3\nindividual 2\n sex F\n parents 2\n"
       "individual 3\n sex M\nmarriage 2 4 0\nindividual 4\n sex M\n"},
      {"a parents' marriage with no valid parent",
       "individual 1\n parents 1\nmarriage 1 0 5\nindividual 2\n"},
      {"a negative parents' marriage",
       "individual 1\n parents 1\nmarriage 1 2 3\n"
       "individual 2\n parents -5\nindividual 3\n"},
      {"a negative name node", sound + "raw INDIV2.DAT 92 FF FF\n"},
      {"a parent value of 32768 or more", sound + "raw MARR2.DAT 28 40 9C\n"},
      {"a parents' marriage past the end", sound + "raw INDIV2.DAT 170 F4 01\n"},
      {"a header claiming more individuals", sound + "header \"    9     \"\n"},
      {"the sample family", ReadBytes((kSample / "family.txt").string())},
      {"a made-up population", MadeUpFamily(400, 7)},
      // Someone of one parent is worked out from that parent's walk; the
      // lines below show where that must give way to a walk of their own.
      {"a long line of descent", ChainFamily(150)},
      {"a made-up population with loops", MadeUpFamily(400, 7, 30)},
      {"a line of one parent into a loop of one parent each",
       "individual 1\n parents 1\nmarriage 1 2 0\nindividual 2\n parents 2\n"
       "marriage 2 3 0\nindividual 3\n parents 3\nmarriage 3 0 2\n"},
      {"a line of one parent up to an unreadable parents' marriage",
       "individual 1\n parents 1\nmarriage 1 0 2\nindividual 2\n sex F\n parents 2\n"
       "marriage 2 3 0\nindividual 3\n parents -5\n"},
      {"a line of one parent up to a couple who share an ancestor",
       "individual 1\n parents 1\nmarriage 1 2 0\nindividual 2\n parents 2\n"
       "marriage 2 3 4\nindividual 3\n parents 3\nindividual 4\n parents 3\n"
       "marriage 3 5 0\nindividual 5\n"},
      {"a line of one parent through a deleted ancestor",
       "individual 1\n parents 1\nmarriage 1 2 0\nindividual 2\n sex D\n parents 2\n"
       "marriage 2 3 0\nindividual 3\n"},
      {"one parent who is his own parent",
       "individual 1\n parents 1\nmarriage 1 2 0\nindividual 2\n parents 2\nmarriage 2 2 0\n"},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(family.name);
    // Made anew in each round, so that no family is built over the files of the one before.
    TempFolder folder;
    folder.Build(family.description);
    ExpectCensusEqualsSingleCounts(folder);
  }
}

// Here the person is named by the text of an id and the database is a file, where CountOf takes a
// number and a folder. The word `all` sets the flag as well as the text, as the command line does.
Run CountOfGedcom(const std::string& file, const std::string& person) {
  BatchCountOptions options;
  options.database = file;
  options.person = person;
  options.all = person == "all";
  options.format = BatchFormat::kJson;
  return testing::CountQuietly(options);
}

// Every row of the census of a GEDCOM file, in the file's order, against
// the single count of its individual.
void ExpectGedcomCensusEqualsSingleCounts(const std::string& file) {
  const Run census = CountOfGedcom(file, "all");
  // A census with rows that end in errors gives status 1, so this also says that none did, and the
  // loop below needs no branch for errors.
  ASSERT_EQ(census.status, 0) << census.err;
  // Counted so that the test fails if no row is found; otherwise a change of indentation would
  // leave nothing compared and everything passing.
  int rows = 0;
  int previous = 0;
  for (std::size_t at = census.out.find("\n    {"); at != std::string::npos;
       at = census.out.find("\n    {", at + 1)) {
    const auto row = FlatObject(census.out, at);
    const std::string& id = row.at("id");
    SCOPED_TRACE(id);
    ++rows;
    // The made-up files number their individuals in the order they write them.
    const int number = std::stoi(id.substr(2));
    // `@I12@` loses its first two characters and `stoi` stops at the closing sign, which gives 12.
    // The number must grow with each row, so a repeated row fails as well as one out of order.
    EXPECT_GT(number, previous);
    previous = number;
    const Run single = CountOfGedcom(file, id);
    ASSERT_EQ(single.status, 0) << single.err;
    // The person's own members are read from the first brace of the output; the totals stand
    // further on and are read apart.
    const auto subject = FlatObject(single.out, 0);
    EXPECT_EQ(subject.at("id"), id);
    EXPECT_EQ(subject.at("name"), row.at("name"));
    const auto totals = FlatObject(single.out, single.out.find("\"totals\": {"));
    for (const char* key : kTotals) EXPECT_EQ(row.at(key), totals.at(key)) << key;
    const std::string single_ended =
        FlatObject("{" + single.out.substr(single.out.find("\"ended\"")), 0).at("ended");
    // No generation shown is a row without parents, but for someone who is
    // his own parent: his walk ends at a loop before generation 2.
    if (single.out.find("\"generations\": []") != std::string::npos && single_ended != "loop") {
      EXPECT_EQ(row.at("ended"), "no parents");
    } else {
      EXPECT_EQ(row.at("ended"), single_ended);
    }
  }
  EXPECT_GT(rows, 0);
}

// The families are built as databases and then exported, so the same relationships are also
// checked through the GEDCOM reader. Two further files are written as GEDCOM directly.
TEST(CensusEquality, EveryRowOfAGedcomFileEqualsTheSingleCountOfItsIndividual) {
  const struct {
    const char* name;
    std::string description;
  } families[] = {
      {"the sample family", ReadBytes((kSample / "family.txt").string())},
      {"cousins who married", testing::kCousins},
      {"a loop", testing::kLoop},
      {"a long line of descent", ChainFamily(150)},
      {"a made-up population with loops", MadeUpFamily(300, 7, 30)},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(family.name);
    TempFolder folder;
    folder.Build(family.description);
    const std::string file = folder.File("family.ged");
    testing::WriteBytes(file, DatabaseAsGedcom(folder.DatabaseFolder()));
    ExpectGedcomCensusEqualsSingleCounts(file);
    std::filesystem::remove(file);
  }
  TempFolder folder;
  // @I1@ is his own father, and with @I7@ the parent of @I2@ and @I3@;
  // @I4@ and @I6@ are children of @I5@ and @I7@, and @I6@ the father of
  // @I5@.
  const std::string own = folder.File("own-parents.ged");
  // @I4@ and @I6@ have the same parents, yet only @I6@ is on the loop: his father @I5@ is his own
  // son. @I4@ merely stands below it. Figures worked out for one child therefore cannot simply be
  // given to a brother or sister.
  testing::WriteBytes(
      own,
      "0 HEAD\n1 CHAR UTF-8\n"
      "0 @I1@ INDI\n1 SEX M\n1 FAMC @F1@\n0 @I2@ INDI\n1 FAMC @F1@\n"
      "0 @I3@ INDI\n1 FAMC @F1@\n0 @I4@ INDI\n1 FAMC @F2@\n"
      "0 @I5@ INDI\n1 SEX M\n1 FAMC @F3@\n0 @I6@ INDI\n1 SEX M\n1 FAMC @F2@\n"
      "0 @I7@ INDI\n1 SEX F\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I7@\n1 CHIL @I1@\n1 CHIL @I2@\n1 CHIL @I3@\n"
      "0 @F2@ FAM\n1 HUSB @I5@\n1 WIFE @I7@\n1 CHIL @I4@\n1 CHIL @I6@\n"
      "0 @F3@ FAM\n1 HUSB @I6@\n1 CHIL @I5@\n0 TRLR\n");
  {
    SCOPED_TRACE("brothers and sisters of someone on a loop");
    ExpectGedcomCensusEqualsSingleCounts(own);
  }
  const std::string file = folder.File("made-up.ged");
  std::ostringstream made_up;
  WriteMadeUpGedcom(500, 11, MadeUpSet::kUtf8, 1, made_up);
  testing::WriteBytes(file, made_up.str());
  ExpectGedcomCensusEqualsSingleCounts(file);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace tallyroot
