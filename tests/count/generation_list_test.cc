#include "count/generation_list.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;
using testing::WriteBytes;

TEST(GenerationListName, PutsTheNumberBehindTr0) {
  const struct {
    int number;
    const char* name;
  } cases[] = {{1, "A:TR01.LST"},   {9, "A:TR09.LST"},     {10, "A:TR010.LST"},
               {99, "A:TR099.LST"}, {100, "A:TR0100.LST"}, {32767, "A:TR032767.LST"}};
  for (const auto& c : cases) EXPECT_EQ(GenerationListName("A:", c.number), c.name);
}

TEST(GenerationList, EntriesArePrintedNumbersWithCrLfAndReadBack) {
  TempFolder folder;
  TestConsole test;
  {
    FileChannel list(GenerationListName(folder.DatabaseFolder(), 1));
    for (const std::int16_t rin : {std::int16_t{1234}, std::int16_t{1}, std::int16_t{32767}}) {
      WriteListEntry(test.console, list, rin);
    }
    list.file.Close();
  }
  EXPECT_EQ(ReadBytes(folder.File("TR01.LST")), " 1234 \r\n 1 \r\n 32767 \r\n");

  TextFileReader list(GenerationListName(folder.DatabaseFolder(), 1));
  std::int32_t rin = 0;
  for (const std::int32_t expected : {1234, 1, 32767}) {
    ASSERT_TRUE(ReadListEntry(list, rin));
    EXPECT_EQ(rin, expected);
  }
  EXPECT_FALSE(ReadListEntry(list, rin));
}

TEST(GenerationList, ReadingSkipsBlanksAroundTheNumber) {
  TempFolder folder;
  WriteBytes(folder.File("TR02.LST"), "   77   \r\n5\n");
  TextFileReader list(GenerationListName(folder.DatabaseFolder(), 2));
  std::int32_t rin = 0;
  ASSERT_TRUE(ReadListEntry(list, rin));
  EXPECT_EQ(rin, 77);
  ASSERT_TRUE(ReadListEntry(list, rin));
  EXPECT_EQ(rin, 5);
  EXPECT_FALSE(ReadListEntry(list, rin));
}

}  // namespace
}  // namespace tallyroot
