#include "platform/files/dos_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/run_time_error.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::TempFolder;
using testing::WriteBytes;

class HostPathTest : public ::testing::Test {
 protected:
  HostPathTest() {
    std::filesystem::create_directories(temp_.path() / "sth" / "Data");
    WriteBytes(temp_.File("sth/Data/indiv2.dat"), "");
    WriteBytes(temp_.File("sth/Data/NAME2.DAT"), "");
    WriteBytes(temp_.File("sth/Data/Name2.dat"), "");
  }
  std::string Folder() const { return temp_.DatabaseFolder(); }
  std::string Host(const std::string& relative) const { return temp_.path().string() + relative; }

  TempFolder temp_;
};

TEST_F(HostPathTest, MatchesEachNameWithoutRegardToCase) {
  const struct {
    std::string dos_tail;
    std::string host_tail;
  } cases[] = {
      {"STH\\DATA\\INDIV2.DAT", "/sth/Data/indiv2.dat"},
      {"sth\\data\\Indiv2.Dat", "/sth/Data/indiv2.dat"},
      // The exact spelling wins; among the others the first in byte order.
      {"STH\\DATA\\NAME2.DAT", "/sth/Data/NAME2.DAT"},
      {"STH\\DATA\\Name2.dat", "/sth/Data/Name2.dat"},
      {"STH\\DATA\\name2.DAT", "/sth/Data/NAME2.DAT"},
      // A name that does not exist keeps the spelling given.
      {"STH\\DATA\\TR01.LST", "/sth/Data/TR01.LST"},
      {"STH\\DATA\\", "/sth/Data/"},
      {"sth/DATA//MARR2.DAT", "/sth/Data/MARR2.DAT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostPath(Folder() + c.dos_tail), Host(c.host_tail)) << c.dos_tail;
  }
}

TEST_F(HostPathTest, RaisesPathNotFoundAndBadName) {
  const struct {
    std::string dos_tail;
    int error;
  } cases[] = {
      {"MISSING\\INDIV2.DAT", 76},           {"STH\\MISSING\\", 76},
      {"STH\\DATA\\INDIV2.DAT\\X", 76},  // a file where a folder is needed
      {"STH\\DATA\\INDIV2.DAT\\", 76},       {std::string("STH\\IN\0DIV2.DAT", 15), 64},
      {"STH\\" + std::string(256, 'A'), 64},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaisedError([&] { HostPath(Folder() + c.dos_tail); }), c.error) << c.dos_tail;
  }
}

// Typed names are code page 437; the host spells them in UTF-8, and letters
// with both cases in the page match either.
TEST_F(HostPathTest, AccentedNamesReachTheHostAsUtf8) {
  std::filesystem::create_directories(temp_.path() / "D\u00C9B");
  WriteBytes(temp_.File("D\u00C9B/M\u00FCller.txt"), "");
  const struct {
    std::string dos_tail;
    std::string host_tail;
  } cases[] = {
      {"D\x90"
       "B\\",
       "/D\u00C9B/"},
      {"d\x82"
       "b\\",
       "/D\u00C9B/"},
      {"D\x82"
       "B\\M\x9ALLER.TXT",
       "/D\u00C9B/M\u00FCller.txt"},
      {"D\x82"
       "B\\r\x82p.txt",
       "/D\u00C9B/r\u00E9p.txt"},  // new: as typed
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostPath(Folder() + c.dos_tail), Host(c.host_tail)) << c.dos_tail;
  }
  // No capital of a circumflex a in the page, so "D\x83B" is another folder.
  EXPECT_EQ(RaisedError([&] {
              HostPath(Folder() +
                       "D\x83"
                       "B\\X");
            }),
            76);
  // 200 letters take 400 bytes on the host, more than a name may hold.
  EXPECT_EQ(RaisedError([&] { HostPath(Folder() + std::string(200, '\x82')); }), 64);
}

// A host path text is the host's bytes: UTF-8, bytes that are no UTF-8 at
// all, and "\\" inside a name pass unchanged; only the case of a name may
// still be matched. The command line's DOS paths keep their bytes too, only
// the drive and the "\\" separators being DOS.
TEST_F(HostPathTest, HostPathTextsReachTheHostAsTheirBytes) {
  for (const char* folder : {"G\u00E9n\u00E9alogie", "back\\slash", "latin\xE9"}) {
    std::filesystem::create_directories(temp_.path() / folder);
    WriteBytes(temp_.File(std::string(folder) + "/INDIV2.DAT"), "");
  }
  MapDrive('Q', temp_.path().string());
  const std::string start = std::filesystem::current_path().string();
  const struct {
    std::string path;
    std::string host;
  } cases[] = {
      {HostPathText(Host("/G\u00E9n\u00E9alogie/indiv2.dat")),
       Host("/G\u00E9n\u00E9alogie/INDIV2.DAT")},
      {HostPathText(Host("/back\\slash/")) + "INDIV2.DAT", Host("/back\\slash/INDIV2.DAT")},
      {HostPathText(Host("/latin\xE9/M\xFCller.csv")), Host("/latin\xE9/M\xFCller.csv")},
      {CommandLinePath(Host("/back\\slash/")), Host("/back\\slash/")},
      {CommandLinePath("M\u00FCller.csv"), start + "/M\u00FCller.csv"},
      {CommandLinePath("Q:\\G\u00C9N\u00C9ALOGIE\\INDIV2.DAT"),
       Host("/G\u00E9n\u00E9alogie/INDIV2.DAT")},
      {CommandLinePath("q:G\u00E9n\u00E9alogie"), Host("/G\u00E9n\u00E9alogie")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostPath(c.path), c.host) << c.path.substr(1);
  }
  EXPECT_EQ(CommandLinePath(""), "");

  // A missing folder is named as the host spells it.
  try {
    HostPath(HostPathText(Host("/G\u00F4ne/INDIV2.DAT")));
    ADD_FAILURE() << "a missing folder raised nothing";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.number, 76);
    EXPECT_EQ(error.path, Host("/G\u00F4ne"));
  }
}

TEST_F(HostPathTest, DrivesStandForTheStartFolderUnlessMapped) {
  const std::string start = std::filesystem::current_path().string();
  EXPECT_EQ(HostPath("A:"), start);
  EXPECT_EQ(HostPath("B:\\"), start + "/");
  EXPECT_EQ(HostPath("NO-SUCH.TXT"), start + "/NO-SUCH.TXT");

  MapDrive('c', temp_.path().string());
  for (const char* dos : {"C:\\STH\\DATA\\INDIV2.DAT", "c:sth\\data\\INDIV2.DAT"}) {
    EXPECT_EQ(HostPath(dos), Host("/sth/Data/indiv2.dat")) << dos;
  }
  EXPECT_EQ(HostPath("C:"), Host(""));

  MapDrive('D', Host("/gone"));
  EXPECT_EQ(RaisedError([] { HostPath("D:INDIV2.DAT"); }), 76);
}

}  // namespace
}  // namespace tallyroot
