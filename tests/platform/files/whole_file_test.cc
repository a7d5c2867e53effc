#include "platform/files/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/run_time_error.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

constexpr std::int64_t kNoLimit = std::int64_t{1} << 40;

TEST(ReadRecordFilePrefix, ReadsEveryByteByTheNameMatchedWithoutCase) {
  TempFolder temp;
  // Longer than one chunk of the read, and not a whole number of records.
  std::string bytes(200'003, 'x');
  bytes[0] = 'A';
  bytes.back() = 'Z';
  WriteBytes(temp.File("indiv2.dat"), bytes);
  EXPECT_EQ(Text(ReadRecordFilePrefix(temp.DatabaseFolder(), "INDIV2.DAT", kNoLimit)), bytes);
  EXPECT_EQ(ReadBytes(temp.File("indiv2.dat")), bytes);
  // Cut inside the second chunk.
  EXPECT_EQ(Text(ReadRecordFilePrefix(temp.DatabaseFolder(), "INDIV2.DAT", 70'001)),
            bytes.substr(0, 70'001));
}

TEST(ReadRecordFilePrefix, CreatesAMissingFileEmptyAndRaises76ForAMissingFolder) {
  TempFolder temp;
  EXPECT_TRUE(ReadRecordFilePrefix(temp.DatabaseFolder(), "MARR2.DAT", kNoLimit).empty());
  EXPECT_TRUE(std::filesystem::exists(temp.File("MARR2.DAT")));
  EXPECT_EQ(RaisedError([&] {
              ReadRecordFilePrefix(temp.DatabaseFolder() + "NONE\\", "MARR2.DAT", kNoLimit);
            }),
            76);
}

// A file far larger than the limit costs no more than the limit (a sparse
// file of 6 GB takes no disk); a link to a device is refused before any read.
TEST(ReadRecordFilePrefix, ReadsNoFurtherThanTheLimitAndRefusesWhatIsNotARegularFile) {
  TempFolder temp;
  WriteBytes(temp.File("NAME2.DAT"), "");
  std::filesystem::resize_file(temp.File("NAME2.DAT"), std::uintmax_t{6} << 30);
  EXPECT_EQ(ReadRecordFilePrefix(temp.DatabaseFolder(), "NAME2.DAT", 1000).size(), 1000U);
  std::filesystem::create_symlink("/dev/zero", temp.File("MARR2.DAT"));
  try {
    ReadRecordFilePrefix(temp.DatabaseFolder(), "MARR2.DAT", kNoLimit);
    ADD_FAILURE() << "a link to /dev/zero was read";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, 75);
    EXPECT_EQ(error.cause, "not a regular file");
  }
}

// A file that changes while it is read is read again, at most three times.
TEST(ReadUnchanged, ReadsAgainWhileTheFileMovesAndGivesUpAfterThreeTries) {
  const FileVersion v1{4, 100, 1};
  const FileVersion v2{6, 100, 2};
  const FileVersion v3{6, 101, 0};  // same size, changed in place
  const struct {
    const char* name;
    std::vector<WholeRead> reads;
    int tries;
    const char* bytes_or_error;
  } cases[] = {
      {"still", {{v1, {'a', 'b', 'c', 'd'}, v1, "/f"}}, 1, "abcd"},
      {"grew once",
       {{v1, {'a', 'b', 'c', 'd', 'e'}, v2, "/f"}, {v2, {'a', 'b', 'c', 'd', 'e', 'f'}, v2, "/f"}},
       2,
       "abcdef"},
      {"changed in place, then still",
       {{v2, {'a', 'b', 'c', 'd', 'e', 'f'}, v3, "/f"},
        {v3, {'a', 'b', 'X', 'd', 'e', 'f'}, v3, "/f"}},
       2,
       "abXdef"},
      {"cut short under the read",
       {{v2, {'a'}, v2, "/f"}, {v1, {'a', 'b', 'c', 'd'}, v1, "/f"}},
       2,
       "abcd"},
      {"never still",
       {{v1, {}, v2, "/f"}, {v2, {}, v3, "/f"}, {v3, {}, v1, "/f"}, {v1, {}, v1, "/f"}},
       3,
       "75 /f"},
  };
  for (const auto& c : cases) {
    int tries = 0;
    std::string got;
    try {
      got =
          Text(ReadUnchanged([&] { return c.reads[static_cast<std::size_t>(tries++)]; }, kNoLimit));
    } catch (const RunTimeError& error) {
      got = std::to_string(error.number) + " " + error.path;
    }
    EXPECT_EQ(got, c.bytes_or_error) << c.name;
    EXPECT_EQ(tries, c.tries) << c.name;
  }
}

}  // namespace
}  // namespace tallyroot
