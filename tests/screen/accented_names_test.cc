#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/headless_program.h"
#include "tests/support/temp_folder.h"
#include "tools/database_builder.h"

namespace tallyroot::testing {
namespace {

// The keys arrive as code page 437, as the terminal decodes them: 0x82 is
// "é". The folder typed at "Location of STH database: " and the report file
// typed at "Location and name of file: " reach the host as UTF-8.
TEST(AccentedNames, OpenTheFolderAndCreateTheFileSpeltInUtf8) {
  TempFolder temp;
  const std::filesystem::path database = temp.path() / "D\u00E9B";
  std::filesystem::create_directory(database);
  BuildDatabase("individual 1\n  parents 1\nmarriage 1 2 3\nindividual 2\nindividual 3\n",
                database.string());

  const std::string folder = temp.path().string() +
                             "/D\x82"
                             "B";
  const std::string report = temp.path().string() + "/r\x82p.txt";
  TestConsole test("4" + folder + "{Enter}" + "11{Enter}y" + "3" + report + "{Enter}");
  EXPECT_EQ(RunUntilKeysRunOut(test), Ending::kKeysExhausted);

  EXPECT_TRUE(ScreenText(test.console).find("Generation # 2 is the last generation.") !=
              std::string::npos)
      << ScreenText(test.console);
  const std::filesystem::path written = temp.path() / "r\u00E9p.txt";
  ASSERT_TRUE(std::filesystem::exists(written));
  EXPECT_NE(ReadBytes(written.string()).find("Generation #  2 has      2"), std::string::npos);
}

// A folder whose accented capital differs in case from what is typed is
// found, as ASCII letters are.
TEST(AccentedNames, MatchTheOtherCaseOfALetterWithBothCases) {
  TempFolder temp;
  const std::filesystem::path database = temp.path() / "\u00C9GLISE";
  std::filesystem::create_directory(database);
  BuildDatabase("individual 3\n", database.string());

  TestConsole test("4" + temp.path().string() + "/\x82glise{Enter}" + "11{Enter}");
  EXPECT_EQ(RunUntilKeysRunOut(test), Ending::kKeysExhausted);
  EXPECT_TRUE(ScreenText(test.console).find("RIN = 1  Is this the individual? (Y/N)") !=
              std::string::npos)
      << ScreenText(test.console);
}

}  // namespace
}  // namespace tallyroot::testing
