// Databases that no one made on purpose: truncated, random, looping or with
// impossible numbers. Whatever the files hold, every flow ends in one of the
// program's own ways (a result, a message, an error number, a bounded walk),
// never by a crash or a hang, the three .DAT files keep every byte, and no
// list is left behind after a walk that ended.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/damaged/program_run.h"
#include "tests/damaged/sound_family.h"

namespace tallyroot::testing {
namespace {

// Open the folder, take RIN `rin`, confirm it, count to the screen, take the
// report's key and return to the system. When the RIN is refused the same
// keys still end the program: "1" and "x" are taken as any key or ignored.
std::string CountKeys(const TempFolder& folder, std::string_view rin) {
  return OpenFolderKeys(folder) + "1" + std::string(rin) + "{Enter}Y1x0" + "xxxx";
}

// Open the folder, search with an untouched form, decline the first match
// and stop, then return to the system.
std::string SearchKeys(const TempFolder& folder) {
  return OpenFolderKeys(folder) + "2{F1}NN0" + "xxxx";
}

void ExpectDatabaseUnchanged(const TempFolder& folder,
                             const std::map<std::string, std::string>& before) {
  for (const auto& [name, bytes] : before) {
    EXPECT_EQ(ReadBytes(folder.File(name)), bytes) << name << " was written";
  }
}

struct Outcome {
  ProgramRun run;
  bool lists_left;
};

Outcome RunOn(const TempFolder& folder, const std::string& keys) {
  const auto before = DatabaseBytes(folder);
  Outcome outcome{RunProgramWithKeys(keys), false};
  ExpectDatabaseUnchanged(folder, before);
  outcome.lists_left = GenerationListsIn(folder) > 0;
  return outcome;
}

constexpr std::string_view kLoopMessage =
    "The ancestry loops back on itself: an individual is his own ancestor.";

// The screen row that holds `text`, without its trailing blanks; empty when
// none does.
std::string LineWith(const ProgramRun& run, std::string_view text) {
  const std::string& screen = run.last_wait_screen;
  const std::size_t found = screen.find(text);
  if (found == std::string::npos) return "";
  const std::size_t start = screen.rfind('\n', found) + 1;
  return screen.substr(start, screen.find('\n', found) - start);
}

TEST(DamagedDatabase, HeaderWithoutNumberHasNoIndividuals) {
  TempFolder folder;
  folder.Build(std::string(kSoundFamily) + "header \"  none    \"\n");
  const Outcome by_rin = RunOn(folder, OpenFolderKeys(folder) + "11{Enter}");
  EXPECT_TRUE(Shows(by_rin.run, "RINs must be between 1 and 0 .  Hit <Enter>"));
  // The scan takes the same highest RIN and so examines no record.
  const Outcome by_search = RunOn(folder, OpenFolderKeys(folder) + "2Carver{F1}");
  EXPECT_TRUE(Shows(by_search.run, "No match found.  Hit <Enter>"));
}

// A node number below 0 names no record: error 63, then the end after a key.
TEST(DamagedDatabase, NegativeNameNodesEndWithErrorNumber63) {
  const struct {
    const char* name;
    const char* raw;
    const char* keys;
  } cases[] = {
      // Individual 1 is record 2: its surname node (bytes 0-1) becomes -1.
      {"a surname shown for a typed RIN", "raw INDIV2.DAT 92 FF FF\n", "11{Enter}x"},
      // Node 1, the root, is record 2: both its links become -1, so the
      // lookup of any other text goes on to a node that cannot be read.
      {"the dictionary's links in a search", "raw NAME2.DAT 21 FF FF\nraw NAME2.DAT 40 FF FF\n",
       "2Nobody{F1}xxxxx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Build(std::string(kSoundFamily) + c.raw);
    const Outcome outcome = RunOn(folder, OpenFolderKeys(folder) + c.keys);
    EXPECT_EQ(outcome.run.ending, Ending::kProgramEnd);
    EXPECT_TRUE(Shows(outcome.run, "Error number  63  has occurred."));
  }
}

TEST(DamagedDatabase, CyclicDictionaryEndsTheLookupAsNotFound) {
  TempFolder folder;
  // Every node's both links lead back to node 1: a walk that never ends by
  // itself. Nodes are 21 bytes; LeftLink is bytes 0-1, RightLink 19-20.
  std::string raw;
  for (int node = 1; node <= 8; ++node) {
    raw += "raw NAME2.DAT " + std::to_string(node * 21) + " 01 00\n";
    raw += "raw NAME2.DAT " + std::to_string(node * 21 + 19) + " 01 00\n";
  }
  folder.Build(std::string(kSoundFamily) + raw);
  const Outcome outcome = RunOn(folder, OpenFolderKeys(folder) + "2Nobody{F1}x{CtrlY}{F2}Y0xxx");
  EXPECT_EQ(outcome.run.ending, Ending::kProgramEnd);
}

TEST(DamagedDatabase, ParentValueOf32768OrMoreIsAMissingParent) {
  TempFolder folder;
  // Marriage 1 is record 2 (offset 28): spouse 1 becomes 40000 (9C40).
  folder.Build(std::string(kSoundFamily) + "raw MARR2.DAT 28 40 9C\n");
  const Outcome outcome = RunOn(folder, CountKeys(folder, "1"));
  EXPECT_EQ(outcome.run.ending, Ending::kProgramEnd);
  EXPECT_FALSE(outcome.lists_left);
}

TEST(DamagedDatabase, ParentsMarriagePastTheEndOfTheFileMeansNoParents) {
  TempFolder folder;
  // Individual 1's ParentsMarriage (bytes 78-79 of record 2) becomes 500.
  folder.Build(std::string(kSoundFamily) + "raw INDIV2.DAT 170 F4 01\n");
  const Outcome at_report = RunOn(folder, OpenFolderKeys(folder) + "11{Enter}Y1");
  EXPECT_TRUE(Shows(at_report.run, "There are no parents for RIN 1   Hit <Enter>"));
  const Outcome to_the_end = RunOn(folder, CountKeys(folder, "1"));
  EXPECT_EQ(to_the_end.run.ending, Ending::kProgramEnd);
  EXPECT_FALSE(to_the_end.lists_left);
}

TEST(DamagedDatabase, OwnAncestorEndsBoundedWithoutLists) {
  struct Case {
    const char* name;
    const char* family;
  } const cases[] = {
      {"his own father", R"(
individual 1
  sex M
  parents 1
individual 2
  sex F
marriage 1 1 2
)"},
      {"his own great-grandfather", R"(
individual 1
  sex M
  parents 1
individual 2
  sex M
  parents 2
individual 3
  sex F
individual 4
  sex M
  parents 3
individual 5
  sex F
marriage 1 2 3
marriage 2 4 5
marriage 3 1 0
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Build(c.family);
    const Outcome outcome = RunOn(folder, CountKeys(folder, "1"));
    EXPECT_EQ(outcome.run.ending, Ending::kProgramEnd);
    EXPECT_FALSE(outcome.lists_left);

    // The user is told why the count stopped, and a report file ends with
    // the same lines as the screen.
    const Outcome on_screen = RunOn(folder, OpenFolderKeys(folder) + "11{Enter}Y1");
    const std::string stopped = LineWith(on_screen.run, "Counting stopped after generation #");
    const std::string total = LineWith(on_screen.run, "The total number of ancestors counted is");
    EXPECT_TRUE(Shows(on_screen.run, kLoopMessage));
    EXPECT_FALSE(stopped.empty());
    EXPECT_FALSE(total.empty());
    const Outcome to_file = RunOn(folder, OpenFolderKeys(folder) + "11{Enter}Y3{Enter}x0xxxx");
    EXPECT_EQ(to_file.run.ending, Ending::kProgramEnd);
    EXPECT_FALSE(to_file.lists_left);
    EXPECT_TRUE(
        ReadBytes(folder.File("PRINT.DAT"))
            .ends_with(std::string(kLoopMessage) + "\r\n" + stopped + " \r\n" + total + " \r\n"));
  }
}

TEST(DamagedDatabase, FilesCutToAnyLengthNeitherCrashNorLeaveLists) {
  TempFolder sound;
  sound.Build(kSoundFamily);
  for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) {
    const std::size_t full = ReadBytes(sound.File(name)).size();
    for (std::size_t length = 0; length <= full; length += (length < 100 ? 1 : 7)) {
      SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(length));
      TempFolder folder;
      folder.Build(std::string(kSoundFamily) + "truncate " + name + " " + std::to_string(length) +
                   "\n");
      for (const std::string& keys : {CountKeys(folder, "1"), SearchKeys(folder)}) {
        const Outcome outcome = RunOn(folder, keys);
        if (outcome.run.ending == Ending::kProgramEnd) {
          EXPECT_FALSE(outcome.lists_left);
        }
      }
    }
  }
}

TEST(DamagedDatabase, RandomRecordsNeitherCrashNorLeaveLists) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    // A header that names 30 individuals, then random bytes over every
    // record of all three files, with parents and spouses kept in a small
    // range so that walks and loops really happen.
    std::string description = "header \"        30\"\n";
    for (int rin = 1; rin <= 30; ++rin) description += "individual " + std::to_string(rin) + "\n";
    auto hex_byte = [](unsigned long value) {
      static const char* digits = "0123456789ABCDEF";
      return std::string{' ', digits[(value >> 4) & 15], digits[value & 15]};
    };
    auto random_bytes = [&](int count) {
      std::string bytes;
      for (int i = 0; i < count; ++i) bytes += hex_byte(random());
      return bytes;
    };
    for (int record = 1; record <= 31; ++record) {
      description += "raw INDIV2.DAT " + std::to_string(record * 92) + random_bytes(92) + "\n";
      description +=
          "raw INDIV2.DAT " + std::to_string(record * 92 + 78) + hex_byte(random() % 20) + " 00\n";
    }
    for (int record = 1; record <= 20; ++record) {
      description += "raw MARR2.DAT " + std::to_string(record * 28) + random_bytes(28) + "\n";
      description += "raw MARR2.DAT " + std::to_string(record * 28) + hex_byte(random() % 32) +
                     " 00" + hex_byte(random() % 32) + " 00\n";
    }
    for (int record = 0; record <= 10; ++record) {
      description += "raw NAME2.DAT " + std::to_string(record * 21) + random_bytes(21) + "\n";
    }
    folder.Build(description);
    for (const std::string& keys :
         {CountKeys(folder, "1"), CountKeys(folder, "7"), SearchKeys(folder)}) {
      const Outcome outcome = RunOn(folder, keys);
      if (outcome.run.ending == Ending::kProgramEnd) {
        EXPECT_FALSE(outcome.lists_left);
      }
    }
  }
}

}  // namespace
}  // namespace tallyroot::testing
