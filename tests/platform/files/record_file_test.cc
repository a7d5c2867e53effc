/*
 * Exercises reading fixed-length records by number from files in a temporary database folder, and
 * the choice of access with which such a file is opened. The RecordFile tests work on real files
 * and compare both the records returned and what is left on disk. The OpenRecordDescriptor test
 * replaces the opening itself with a function that fails with chosen errno values, so refusals can
 * be shown whatever rights the user running the tests has.
 */
#include "platform/files/record_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/record_file_open.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr int kLength = 4;
using Record = std::array<std::uint8_t, kLength>;

std::string Text(const Record& record) { return {record.begin(), record.end()}; }

// The record is filled with '?' first, so that a byte Read leaves untouched shows up as '?' and is
// not mistaken for a zero.
std::string ReadRecord(RecordFile& file, std::int64_t number) {
  Record record;
  record.fill('?');
  file.Read(number, record);
  return Text(record);
}

TEST(RecordFile, ReadsRecordsByNumberWithZerosPastTheEnd) {
  TempFolder temp;
  // Ten bytes at four to a record make two whole records and a tail of two bytes. The name on disk
  // differs in case from the one asked for.
  WriteBytes(temp.File("indiv2.dat"), "AAAABBBBCC");
  RecordFile file(temp.DatabaseFolder(), "INDIV2.DAT", kLength);

  EXPECT_EQ(ReadRecord(file, 1), "AAAA");
  EXPECT_EQ(ReadRecord(file, 2), "BBBB");
  // Record 3 starts at offset 8, where only "CC" is left, and zeros fill the rest. The explicit
  // length keeps the zeros in the expected string.
  EXPECT_EQ(ReadRecord(file, 3), std::string("CC\0\0", 4));
  EXPECT_EQ(ReadRecord(file, 4), std::string(4, '\0'));
  // The offset (number - 1) * 4 does not fit in 64 bits here, yet the read must still count as
  // past the end.
  EXPECT_EQ(ReadRecord(file, INT64_MAX), std::string(4, '\0'));
  // Only whole records count: 10 / 4 gives 2.
  EXPECT_EQ(file.RecordCount(), 2);

  std::array<std::uint8_t, 21> start{};
  EXPECT_EQ(file.ReadStart(start), 10u);
  EXPECT_EQ(std::string(start.begin(), start.begin() + 10), "AAAABBBBCC");
  // A file under this spelling would mean that the match failed and an empty file was created.
  EXPECT_FALSE(std::filesystem::exists(temp.File("INDIV2.DAT")));
}

TEST(RecordFile, CreatesAMissingFileEmptyAndLeavesItThere) {
  TempFolder temp;
  {
    RecordFile file(temp.DatabaseFolder(), "MARR2.DAT", kLength);
    EXPECT_EQ(ReadRecord(file, 2), std::string(4, '\0'));
    EXPECT_EQ(file.RecordCount(), 0);
    std::array<std::uint8_t, 21> start{};
    EXPECT_EQ(file.ReadStart(start), 0u);
  }
  // Checked after the block has destroyed the RecordFile. The size of 0 also shows that reading
  // record 2 did not extend the file.
  ASSERT_TRUE(std::filesystem::exists(temp.File("MARR2.DAT")));
  EXPECT_EQ(std::filesystem::file_size(temp.File("MARR2.DAT")), 0u);
}

TEST(RecordFile, OpensOneFileTwiceAtOnce) {
  TempFolder temp;
  WriteBytes(temp.File("INDIV2.DAT"), "AAAABBBB");
  RecordFile scan(temp.DatabaseFolder(), "INDIV2.DAT", kLength);
  RecordFile single(temp.DatabaseFolder(), "INDIV2.DAT", kLength);
  // The reads alternate between the two objects, so a position shared by both would give a wrong
  // record.
  EXPECT_EQ(ReadRecord(scan, 1), "AAAA");
  EXPECT_EQ(ReadRecord(single, 2), "BBBB");
  EXPECT_EQ(ReadRecord(scan, 2), "BBBB");
}

// Under a privileged user the mode does not refuse writing, so the refusal
// itself is shown with the fake attempts below; this proves the bytes of a
// read-only file come back unchanged whoever runs it.
TEST(RecordFile, ReadsAReadOnlyFileAndLeavesItAlone) {
  TempFolder temp;
  const std::string path = temp.File("NAME2.DAT");
  WriteBytes(path, "ZZZZ");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  RecordFile file(temp.DatabaseFolder(), "NAME2.DAT", kLength);
  EXPECT_EQ(ReadRecord(file, 1), "ZZZZ");
  EXPECT_EQ(ReadBytes(path), "ZZZZ");
}

TEST(RecordFile, RaisesPathNotFoundForAMissingFolder) {
  TempFolder temp;
  EXPECT_EQ(
      RaisedError([&] { RecordFile(temp.DatabaseFolder() + "NONE\\", "INDIV2.DAT", kLength); }),
      76);
}

// The order of attempts and what each refusal leads to.
TEST(OpenRecordDescriptor, FallsBackAsTheHostAllows) {
  constexpr int kOpened = 42;
  constexpr int kOk = 0;
  // Each row gives the errno met by each kind of access, the attempts expected in order, and the
  // result, where a negative number is a run-time error. A column may hold an outcome that must
  // not be reached: for "a folder" read-only would succeed, so -75 after one attempt proves that
  // EISDIR does not fall back.
  const struct {
    const char* name;
    int read_write_errno, create_errno, read_only_errno;
    std::vector<RecordAccess> attempts;
    int descriptor_or_error;
  } cases[] = {
      {"read-write allowed", kOk, EACCES, EACCES, {RecordAccess::kReadWrite}, kOpened},
      {"write refused",
       EACCES,
       EACCES,
       kOk,
       {RecordAccess::kReadWrite, RecordAccess::kReadOnly},
       kOpened},
      {"read-only medium",
       EROFS,
       EROFS,
       kOk,
       {RecordAccess::kReadWrite, RecordAccess::kReadOnly},
       kOpened},
      {"missing", ENOENT, kOk, ENOENT, {RecordAccess::kReadWrite, RecordAccess::kCreate}, kOpened},
      {"missing in a write-protected folder",
       ENOENT,
       EACCES,
       ENOENT,
       {RecordAccess::kReadWrite, RecordAccess::kCreate},
       -70},
      {"every access refused",
       EACCES,
       EACCES,
       EACCES,
       {RecordAccess::kReadWrite, RecordAccess::kReadOnly},
       -70},
      {"too many files", EMFILE, EMFILE, EMFILE, {RecordAccess::kReadWrite}, -67},
      {"a folder", EISDIR, EISDIR, kOk, {RecordAccess::kReadWrite}, -75},
  };
  for (const auto& c : cases) {
    std::vector<RecordAccess> attempts;
    // Behaves as open does, setting errno and returning -1 on refusal, and records the order of
    // the attempts.
    const OpenAttempt attempt = [&](const std::string&, RecordAccess access) {
      attempts.push_back(access);
      const int refusal = access == RecordAccess::kReadWrite ? c.read_write_errno
                          : access == RecordAccess::kCreate  ? c.create_errno
                                                             : c.read_only_errno;
      if (refusal == kOk) return kOpened;
      errno = refusal;
      return -1;
    };
    int result = 0;
    const int error = RaisedError([&] { result = OpenRecordDescriptor("/x/INDIV2.DAT", attempt); });
    // Errors are negated to keep them apart from descriptors: error 70 becomes -70, while success
    // gives 42.
    EXPECT_EQ(error != 0 ? -error : result, c.descriptor_or_error) << c.name;
    EXPECT_EQ(attempts, c.attempts) << c.name;
  }
}

}  // namespace
}  // namespace tallyroot
