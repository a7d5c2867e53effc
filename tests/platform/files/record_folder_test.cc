#include "platform/files/record_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/record_file.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::TempFolder;
using testing::WriteBytes;

constexpr int kLength = 4;

// Record 1 of `name` in `dos_folder`, or the run-time error its read raises.
std::string FirstRecord(const std::string& dos_folder, const std::string& name) {
  std::string text;
  const int error = RaisedError([&] {
    RecordFile file(dos_folder, name, kLength);
    std::array<std::uint8_t, kLength> record{};
    file.Read(1, record);
    text.assign(record.begin(), record.end());
  });
  return error == 0 ? text : "error " + std::to_string(error);
}

// A folder whose names differ in case from what the program asks for.
class RecordFolderScopeTest : public ::testing::Test {
 protected:
  RecordFolderScopeTest() {
    std::filesystem::create_directories(temp_.path() / "Sth" / "data");
    WriteBytes(temp_.File("Sth/data/INDIV2.DAT"), "IIII");
    WriteBytes(temp_.File("Sth/data/marr2.dat"), "MMMM");
  }
  std::string Dos(const std::string& tail) const { return temp_.DatabaseFolder() + tail; }

  TempFolder temp_;
};

// Inside a scope every read finds what it finds outside one, by the same
// case-insensitive matching and with the same errors, raised at the read.
TEST_F(RecordFolderScopeTest, ReadsAsWithoutAScope) {
  const struct {
    std::string folder_tail;
    std::string name;
    std::string first_record;
  } cases[] = {
      {"Sth\\data\\", "INDIV2.DAT", "IIII"},
      {"STH\\DATA\\", "INDIV2.DAT", "IIII"},
      {"sth\\Data\\", "MARR2.DAT", "MMMM"},
      {"STH\\DATA\\", "NAME2.DAT", std::string(kLength, '\0')},  // created empty
      {"STH\\NONE\\", "INDIV2.DAT", "error 76"},
      {"STH\\DATA\\", std::string("IN\0.DAT", 7), "error 64"},
      {"STH\\DA", "TA\\MARR2.DAT", "MMMM"},  // the folder's text need not end the folder
  };
  for (const auto& c : cases) {
    const std::string folder = Dos(c.folder_tail);
    const std::string unscoped = FirstRecord(folder, c.name);
    const RecordFolderScope scope(folder);
    for (int read = 0; read < 2; ++read) {
      EXPECT_EQ(FirstRecord(folder, c.name), c.first_record)
          << c.folder_tail << c.name << " read " << read;
    }
    EXPECT_EQ(unscoped, c.first_record) << c.folder_tail << c.name;
  }
  EXPECT_TRUE(std::filesystem::exists(temp_.File("Sth/data/NAME2.DAT")));
}

// Nothing of a file is kept between reads: each one opens the file by its
// name again, so a file replaced, renamed or removed during the scope is
// seen as it now is.
TEST_F(RecordFolderScopeTest, OpensTheFileAnewForEveryRead) {
  const std::string folder = Dos("STH\\DATA\\");
  const RecordFolderScope scope(folder);
  EXPECT_EQ(FirstRecord(folder, "INDIV2.DAT"), "IIII");

  WriteBytes(temp_.File("Sth/data/new"), "JJJJ");
  std::filesystem::rename(temp_.File("Sth/data/new"), temp_.File("Sth/data/INDIV2.DAT"));
  EXPECT_EQ(FirstRecord(folder, "INDIV2.DAT"), "JJJJ");

  std::filesystem::rename(temp_.File("Sth/data/INDIV2.DAT"), temp_.File("Sth/data/Indiv2.Dat"));
  EXPECT_EQ(FirstRecord(folder, "INDIV2.DAT"), "JJJJ");

  std::filesystem::remove(temp_.File("Sth/data/Indiv2.Dat"));
  EXPECT_EQ(FirstRecord(folder, "INDIV2.DAT"), std::string(kLength, '\0'));
  EXPECT_TRUE(std::filesystem::exists(temp_.File("Sth/data/INDIV2.DAT")));

  std::filesystem::remove_all(temp_.path() / "Sth");
  EXPECT_EQ(FirstRecord(folder, "MARR2.DAT"), "error 76");
}

// A scope covers its own folder only, and only while it lasts; an inner
// scope for the same folder leaves the outer one in charge.
TEST_F(RecordFolderScopeTest, CoversItsFolderWhileItLasts) {
  const std::string folder = Dos("STH\\DATA\\");
  const std::string other = Dos("sth\\data\\");
  {
    const RecordFolderScope outer(folder);
    EXPECT_EQ(RecordFolderScope::Covering(folder), &outer);
    EXPECT_EQ(RecordFolderScope::Covering(std::string(folder)), &outer)
        << "the same text elsewhere";
    EXPECT_EQ(RecordFolderScope::Covering(other), nullptr);
    {
      const RecordFolderScope inner(folder);
      const RecordFolderScope second(other);
      EXPECT_EQ(RecordFolderScope::Covering(folder), &outer);
      EXPECT_EQ(RecordFolderScope::Covering(other), &second);
      EXPECT_EQ(FirstRecord(other, "MARR2.DAT"), "MMMM");
    }
    EXPECT_EQ(RecordFolderScope::Covering(other), nullptr);
    EXPECT_EQ(FirstRecord(folder, "MARR2.DAT"), "MMMM");
  }
  EXPECT_EQ(RecordFolderScope::Covering(folder), nullptr);
}

}  // namespace
}  // namespace tallyroot
