/*
 * Pins down the names and the byte format of the generation lists, and checks that ReadListEntry
 * gives back what WriteListEntry wrote. The tests write a list through a FileChannel, or plant its
 * bytes directly, and then read it with a TextFileReader. A channel is closed before its file is
 * read, so that the comparison sees the whole content.
 */
#include "count/generation_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;
using testing::WriteBytes;

// The number follows the fixed TR0 without padding, so 9 gives TR09 but 10 gives TR010, and the
// name grows with the digits.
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
      WriteListEntry(list, rin);
    }
    list.file.Close();
  }
  // A number that is not negative has a blank where the minus sign would stand, and one more blank
  // follows the digits.
  EXPECT_EQ(ReadBytes(folder.File("TR01.LST")), " 1234 \r\n 1 \r\n 32767 \r\n");

  TextFileReader list(GenerationListName(folder.DatabaseFolder(), 1));
  std::int32_t rin = 0;
  for (const std::int32_t expected : {1234, 1, 32767}) {
    ASSERT_TRUE(ReadListEntry(list, rin));
    EXPECT_EQ(rin, expected);
  }
  // False is how the reader reports that no entry is left.
  EXPECT_FALSE(ReadListEntry(list, rin));
}

// Every value a list entry can hold, written as an entry and as the console
// prints a number with a line end to a file: the same bytes, read back whole.
TEST(GenerationList, EntriesAreWhatPrintNumberWritesForEveryValue) {
  TempFolder folder;
  TestConsole test;
  FileChannel entries(folder.DatabaseFolder() + "ENTRIES.TXT");
  FileChannel printed(folder.DatabaseFolder() + "PRINTED.TXT");
  constexpr std::int32_t kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int16_t>::max();
  // The counter is wider than the values: a 16-bit one could never exceed 32767, and the loop
  // would not end.
  for (std::int32_t value = kLowest; value <= kHighest; ++value) {
    WriteListEntry(entries, static_cast<std::int16_t>(value));
    PrintNumber(test.console, ToFile(printed), value, true);
  }
  // Both channels must also agree on the print column, which the bytes alone would not show.
  EXPECT_EQ(entries.column, printed.column);
  entries.file.Close();
  printed.file.Close();
  const std::string bytes = ReadBytes(folder.File("ENTRIES.TXT"));
  ASSERT_EQ(bytes, ReadBytes(folder.File("PRINTED.TXT")));
  // Each of these entries takes 9 bytes: six for the number, a blank, CR and LF.
  EXPECT_EQ(bytes.substr(0, 18), "-32768 \r\n-32767 \r\n");

  TextFileReader list(folder.DatabaseFolder() + "ENTRIES.TXT");
  std::int32_t rin = 0;
  for (std::int32_t value = kLowest; value <= kHighest; ++value) {
    ASSERT_TRUE(ReadListEntry(list, rin));
    ASSERT_EQ(rin, value);
  }
  EXPECT_FALSE(ReadListEntry(list, rin));
}

TEST(GenerationList, ReadingSkipsBlanksAroundTheNumber) {
  TempFolder folder;
  // The second entry has no blanks and ends in a bare LF, so neither the blanks nor the CR may be
  // required.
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
