/*
 * Tests WalkAncestors by running it on small databases built from text descriptions in temporary
 * folders. The counting cases go through WalkFrom, which sends the report to a file, compares the
 * database bytes before and after, and has Summary shorten the report to one line. That line is
 * matched against a hand-worked string, and the folder is then searched for leftover list files.
 * The lists exist only during a walk, so one test looks at them through a terminal that takes a
 * snapshot when a key is awaited.
 */
#include "count/walk_ancestors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "database/readers.h"
#include "platform/terminal/terminal_headless.h"
#include "tests/support/families.h"
#include "tests/support/generation_lists.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::Chain;
using testing::GenerationListsIn;
using testing::kSmithFamily;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;
using testing::WriteBytes;

// The report file in short: "n:count" for each generation line, then
// "last g total t", "no parents", or "loop after g total t".
std::string Summary(const std::string& report) {
  std::istringstream lines(report);
  std::string summary;
  for (std::string line; std::getline(lines, line);) {
    // sscanf compares literal characters one by one, so a percent sign inside a line would end the
    // match; they are removed first.
    std::erase(line, '%');
    int first = 0, second = 0;
    // The order of these two patterns matters. "Generation # 4 is the last" converts one number
    // here, not two, and falls through. The next pattern already returns 1 once its number is
    // read, so tried first it would also take the "has" lines.
    if (std::sscanf(line.c_str(), " Generation # %d has %d", &first, &second) == 2) {
      summary += std::to_string(first) + ":" + std::to_string(second) + " ";
    } else if (std::sscanf(line.c_str(), " Generation # %d is the last", &first) == 1) {
      summary += "last " + std::to_string(first);
    } else if (std::sscanf(line.c_str(), " Counting stopped after generation # %d", &first) == 1) {
      summary += "loop after " + std::to_string(first);
    } else if (std::sscanf(line.c_str(), " The total number of ancestors %*s is %d", &first) == 1 ||
               std::sscanf(line.c_str(), " The total number of ancestors is %d", &first) == 1) {
      // The two patterns cover a total with and without an extra word before "is". In "ancestors
      // is 7" the skipped word %*s swallows "is", the literal "is" then fails against 7, and the
      // second pattern reads the number. A skipped word does not add to the return value.
      summary += " total " + std::to_string(first);
    } else if (line.starts_with("There are no parents for RIN")) {
      summary += "no parents";
    }
  }
  return summary;
}

// The summary's lines of a walk with one entry in each generation from 2 to
// `last`.
std::string OneInEachGeneration(int last) {
  // For last = 3 this gives "2:1 3:1 ". The trailing space is kept because Summary writes one
  // after each count, so "last" or "loop" can be appended directly. A value below 2 gives an empty
  // string.
  std::string lines;
  for (int generation = 2; generation <= last; ++generation) {
    lines += std::to_string(generation) + ":1 ";
  }
  return lines;
}

// Builds the database, walks from `rin` into a report file and gives the
// report in short. The database files must come out unchanged and, except
// after "no parents", every list must be gone.
std::string WalkFrom(const TempFolder& folder, std::int32_t rin) {
  const std::string database = folder.DatabaseFolder();
  const std::string files[] = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"};
  std::string before;
  for (const auto& file : files) before += ReadBytes(folder.File(file));

  // The script holds exactly one key. The walk has to take it, which the KeysLeft check below
  // confirms, and a second wait would find the script empty.
  TestConsole test("x");
  Report report;
  report.destination = 3;
  report.file = std::make_unique<FileChannel>(folder.File("REPORT.TXT"));
  IndividualRecord individual;
  MarriageRecord marriage;
  // The individual must be read before the walk, because its parents_marriage is passed as the
  // marriage to start from.
  ReadIndividual(database, rin, individual);
  WalkAncestors(test.console, report, database, rin, ReadHighestRin(database),
                individual.parents_marriage, individual, marriage);

  std::string after;
  for (const auto& file : files) after += ReadBytes(folder.File(file));
  EXPECT_EQ(after, before) << "a database file was written";
  EXPECT_FALSE(test.terminal.KeysLeft()) << "no wait for a key";
  // The report object is still in scope here, so its text must have reached the file by the time
  // WalkAncestors returns; no destructor has run to help.
  return Summary(ReadBytes(folder.File("REPORT.TXT")));
}

// The walk counts lines of descent, not distinct people, and leaves out the starting individual.
// With the married cousins, 5 and 6 share the parents 8 and 9, so generation 4 has 4 entries and
// the total is 2 + 4 + 4 = 10.
TEST(WalkAncestors, CountsPathsGenerationByGeneration) {
  // Two cases guard against stopping too early. The chain of 70 passes generation 60 without
  // looping, and the pedigree collapse reaches 16 entries in generation 5 with only 9 individuals
  // (2 + 4 + 8 + 16 = 30). In the deleted-parent case 2 adds to generation 2, but 4 and 5 are
  // never reached, leaving only 6 in generation 3.
  const struct {
    const char* name;
    std::string description;
    std::string summary;
  } cases[] = {
      {"parents, four grandparents, one great-grandfather", kSmithFamily,
       "2:2 3:4 4:1 last 4 total 7"},
      {"the same parent twice in a marriage", R"(
        individual 1
          parents 1
        marriage 1 2 2
        individual 2
          parents 2
        marriage 2 3 0
        individual 3)",
       "2:2 3:2 last 3 total 4"},
      {"cousins who married", R"(
        individual 1
          parents 1
        marriage 1 2 3
        individual 2
          parents 2
        individual 3
          parents 3
        marriage 2 4 5
        marriage 3 6 7
        individual 4
        individual 5
          parents 4
        individual 6
          parents 4
        individual 7
        marriage 4 8 9
        individual 8
        individual 9)",
       "2:2 3:4 4:4 last 4 total 10"},
      {"a deleted parent is counted but not followed", R"(
        individual 1
          parents 1
        marriage 1 2 3
        individual 2
          sex D
          parents 2
        marriage 2 4 5
        individual 3
          parents 3
        marriage 3 6 0
        individual 4
        individual 5
        individual 6)",
       "2:2 3:1 last 3 total 3"},
      {"HighestRin is a valid parent, HighestRin + 1 is not", R"(
        header "         5"
        individual 1
          parents 1
        marriage 1 5 6
        individual 5
          parents 2
        marriage 2 6 4
        individual 4
        individual 6)",
       "2:1 3:1 last 3 total 2"},
      {"exactly one valid parent", R"(
        individual 1
          parents 1
        marriage 1 0 2
        individual 2)",
       "2:1 last 2 total 1"},
      {"parent values of 32768 and more are missing parents", R"(
        individual 1
          parents 1
        marriage 1 -32768 2
        individual 2
          parents 2
        marriage 2 3 -1
        individual 3)",
       "2:1 3:1 last 3 total 2"},
      {"a starting individual without a valid parent", R"(
        header "         3"
        individual 1
          parents 1
        marriage 1 0 4
        individual 3
        individual 4)",
       "no parents"},
      {"a chain past TR010.LST and past generation 60", Chain(70),
       OneInEachGeneration(70) + "last 70 total 69"},
      {"pedigree collapse with more entries than individuals", R"(
        individual 1
          parents 1
        marriage 1 2 3
        individual 2
          parents 2
        individual 3
          parents 2
        marriage 2 4 5
        individual 4
          parents 3
        individual 5
          parents 3
        marriage 3 6 7
        individual 6
          parents 4
        individual 7
          parents 4
        marriage 4 8 9
        individual 8
        individual 9)",
       "2:2 3:4 4:8 5:16 last 5 total 30"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Build(c.description);
    EXPECT_EQ(WalkFrom(folder, 1), c.summary) << c.name;
    // This also holds for the "no parents" case, because a freshly built folder has no list to
    // begin with.
    EXPECT_EQ(GenerationListsIn(folder), 0) << c.name;
  }
}

TEST(WalkAncestors, DeletesEveryListOfTheMaskIncludingOnesLeftBehind) {
  TempFolder folder;
  folder.Build(Chain(3));
  // A walk over three generations does not get as far as a list 09 or 0123, so these two can only
  // disappear through deletion by name pattern. The second also shows that lower case matches.
  // TR1.LST has no 0 after TR and must survive.
  WriteBytes(folder.File("TR09.LST"), " 1 \r\n");
  WriteBytes(folder.File("tr0123.lst"), " 1 \r\n");
  WriteBytes(folder.File("TR1.LST"), "not ours");
  EXPECT_EQ(WalkFrom(folder, 1), "2:1 3:1 last 3 total 2");
  EXPECT_EQ(GenerationListsIn(folder), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.File("TR1.LST")));
}

// The lists in a folder, by name, as the first key wait finds them.
class ListsAtKeyWait : public HeadlessTerminal {
 public:
  explicit ListsAtKeyWait(const TempFolder& folder) : folder_(folder) {}
  std::string TakeKeyText(bool wait) override {
    // The snapshot is taken before the base class is asked for a key, since that call throws when
    // the script is empty. The seen_ flag keeps later waits from overwriting the first picture.
    if (wait && !seen_) {
      seen_ = true;
      for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".LST")) lists[name] = ReadBytes(entry.path().string());
      }
    }
    return HeadlessTerminal::TakeKeyText(wait);
  }
  // Being sorted by name, the map compares equal whatever order the directory iterator delivers.
  std::map<std::string, std::string> lists;

 private:
  // Only a reference is kept, so the folder must outlive the terminal; the test below declares the
  // folder first.
  const TempFolder& folder_;
  bool seen_ = false;
};

// While the report waits for its key the lists are still there: each holds
// its generation in the order found, and the last one is empty. A walk
// that leaves by an exception (here the script's end) takes them along.
TEST(WalkAncestors, ListsHoldEachGenerationInTheOrderFound) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  const std::string database = folder.DatabaseFolder();
  // No keys are scripted, so the first wait takes the snapshot and then throws KeysExhausted out
  // of the walk.
  ListsAtKeyWait terminal(folder);
  testing::RecordingPrinter printer;
  Console console(terminal, printer);
  Report report;
  IndividualRecord individual;
  MarriageRecord marriage;
  ReadIndividual(database, 1, individual);
  EXPECT_THROW(WalkAncestors(console, report, database, 1, ReadHighestRin(database),
                             individual.parents_marriage, individual, marriage),
               KeysExhausted);
  // List numbers run one behind the generations: TR01 holds generation 2, the parents 2 and 3, and
  // TR03 holds generation 4. Individual 8 has no parents, so TR04 is created but stays empty.
  EXPECT_EQ(terminal.lists,
            (std::map<std::string, std::string>{{"TR01.LST", " 2 \r\n 3 \r\n"},
                                                {"TR02.LST", " 4 \r\n 5 \r\n 6 \r\n 7 \r\n"},
                                                {"TR03.LST", " 8 \r\n"},
                                                {"TR04.LST", ""}}));
  EXPECT_EQ(GenerationListsIn(folder), 0);
}

// Without a parent the walk makes no list and so has none to delete: a list
// left behind by an earlier walk stays as it was.
TEST(WalkAncestors, WithoutParentsNoListIsMadeAndNoneDeleted) {
  TempFolder folder;
  folder.Build(R"(
    individual 1
      parents 1
    marriage 1 0 0)");
  WriteBytes(folder.File("TR05.LST"), " 1 \r\n");
  // WalkFrom also checks that its one key was used, so the "no parents" message has to wait for a
  // key as well.
  EXPECT_EQ(WalkFrom(folder, 1), "no parents");
  EXPECT_EQ(GenerationListsIn(folder), 1);
  EXPECT_EQ(ReadBytes(folder.File("TR05.LST")), " 1 \r\n");
}

// The third case alternates between 2 and the pair 3 and 4. Generation 2 is {2}, 3 is {3, 4}, 4 is
// {2, 2}, 5 has 4 entries and 6 has 4, which adds up to 1 + 2 + 2 + 4 + 4 = 13. Generation 7 would
// have 8 entries for 4 individuals, and the walk ends before reporting it.
TEST(WalkAncestors, AnAncestryThatLoopsEndsWithAMessageAndNoLists) {
  const struct {
    const char* name;
    const char* description;
    std::string summary;
  } cases[] = {
      // One entry per generation for ever: stopped at the depth check.
      {"his own father", R"(
        individual 1
          parents 1
        marriage 1 1 0)",
       OneInEachGeneration(60) + "loop after 60 total 59"},
      // Doubling every generation: stopped as soon as a generation outgrows
      // the individuals of the file.
      {"his own father and mother", R"(
        individual 1
          parents 1
        marriage 1 1 1)",
       "2:2 loop after 2 total 2"},
      {"an ancestor who is his own grandfather's father", R"(
        individual 1
          parents 1
        marriage 1 2 0
        individual 2
          parents 2
        marriage 2 3 4
        individual 3
          parents 3
        marriage 3 2 0
        individual 4
          parents 3)",
       "2:1 3:2 4:2 5:4 6:4 loop after 6 total 13"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Build(c.description);
    EXPECT_EQ(WalkFrom(folder, 1), c.summary) << c.name;
    // A walk stopped by a loop has to clear its lists just like one that reaches a last
    // generation.
    EXPECT_EQ(GenerationListsIn(folder), 0) << c.name;
  }
}

}  // namespace
}  // namespace tallyroot
