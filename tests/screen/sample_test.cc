#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/dos_path.h"
#include "tests/screen/screen_picture.h"
#include "tests/support/temp_folder.h"

namespace tallyroot::testing {
namespace {

const std::filesystem::path kSample =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "sample";
constexpr const char* kDatabaseFiles[] = {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"};

// The committed database files are exactly what the builder makes of the
// family's description.
TEST(Sample, DatabaseFilesAreBuiltFromTheDescription) {
  TempFolder built;
  built.Build(ReadBytes((kSample / "family.txt").string()));
  for (const char* name : kDatabaseFiles) {
    EXPECT_EQ(ReadBytes(built.File(name)), ReadBytes((kSample / name).string())) << name;
  }
}

bool ScreenHas(const Console& console, const std::string& text) {
  return TrimmedScreen(console).find(text) != std::string::npos;
}

// What the description's opening comment promises about each case, run
// through the whole program on a copy of the sample.
TEST(Sample, CasesNamedInTheDescriptionShowAsDescribed) {
  TempFolder scratch;
  for (const char* name : kDatabaseFiles) {
    std::filesystem::copy_file(kSample / name, scratch.path() / name);
  }
  MapDrive('A', scratch.path().string());
  const struct {
    const char* keys;  // the RIN and what follows it; "1" for "Screen only"
    std::string shown;
  } cases[] = {
      {"1{Enter}y1", "The total number of ancestors is 50"},
      {"1{Enter}y1", "Generation # 8 is the last generation."},
      {"2{Enter}y1", "Generation #  4 has      6 for "},  // the cousins' grandparents twice
      {"50{Enter}y1", "The total number of ancestors is 10"},
      {"26{Enter}y1", "There are no parents for RIN 26"},
      {"44{Enter}y1", "There are no parents for RIN 44"},
      {"38{Enter}y", "Individual record is deleted.  Hit <Enter>"},
      {"7{Enter}y", "Individual has no parents.  Hit <Enter>"},
  };
  for (const auto& c : cases) {
    TestConsole test(std::string("11") + c.keys);
    EXPECT_EQ(RunUntilKeysRunOut(test), Ending::kKeysExhausted) << c.keys;
    EXPECT_TRUE(ScreenHas(test.console, c.shown)) << c.keys;
  }

  // After the report the starting-individual menu comes back.
  TestConsole test("111{Enter}y1{Enter}");
  EXPECT_EQ(RunUntilKeysRunOut(test), Ending::kKeysExhausted);
  EXPECT_TRUE(ScreenHas(test.console, "Identify Starting Individual"));
}

}  // namespace
}  // namespace tallyroot::testing
