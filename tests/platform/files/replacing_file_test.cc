#include "platform/files/replacing_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/new_file.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const OpenedFileCheck kAnyFile = [](const FileIdentity&) {};
const FolderEntryCheck kAnyEntry = [](const FileIdentity&, const std::string&) {};

std::string Names(const std::string& folder) {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names += entry.path().filename().string() + " ";
  }
  return names;
}

// The named file is the old one until Commit and the whole new one after;
// dropped without Commit, nothing of the new one is left.
TEST(ReplacingFile, TheOldFileStaysUntilTheNewOneIsWhole) {
  TempFolder temp;
  const std::string named = temp.File("out.csv");
  WriteBytes(named, "old");
  {
    ReplacingFile file(named, kAnyFile, kAnyEntry);
    file.Write("new, ");
    EXPECT_EQ(ReadBytes(named), "old");
  }
  EXPECT_EQ(ReadBytes(named), "old");
  EXPECT_EQ(Names(temp.File("")), "out.csv ");
  {
    ReplacingFile file(named, kAnyFile, kAnyEntry);
    file.Write("new, ");
    file.Write("whole");
    file.Commit();
  }
  EXPECT_EQ(ReadBytes(named), "new, whole");
  EXPECT_EQ(Names(temp.File("")), "out.csv ");
}

// The checks see the file to be replaced and the folder and name it is
// replaced in; a refusal there makes nothing.
TEST(ReplacingFile, TheChecksSeeTheFileAndItsFolderEntryBeforeAnythingIsMade) {
  TempFolder temp;
  WriteBytes(temp.File("real.csv"), "old");
  std::filesystem::create_symlink("real.csv", temp.File("link.csv"));
  std::string seen_name;
  const FolderEntryCheck refuse = [&](const FileIdentity& folder, const std::string& name) {
    EXPECT_EQ(IdentifyFile(temp.File("")), folder);
    seen_name = name;
    RaiseError(70);
  };
  EXPECT_EQ(RaisedError([&] { ReplacingFile file(temp.File("link.csv"), kAnyFile, refuse); }), 70);
  EXPECT_EQ(seen_name, "real.csv");
  EXPECT_EQ(Names(temp.File("")).size(), std::string("real.csv link.csv ").size());
  EXPECT_EQ(RaisedError([&] {
              ReplacingFile file(
                  temp.File("link.csv"), [](const FileIdentity&) { RaiseError(70); }, kAnyEntry);
            }),
            70);
  EXPECT_EQ(ReadBytes(temp.File("real.csv")), "old");
  EXPECT_EQ(RaisedError([&] { ReplacingFile file(temp.File(""), kAnyFile, kAnyEntry); }), 75);
}

// A folder swapped under the path after the checks (here for a link to
// another folder, as someone who can write the parent could) changes
// nothing: the new file is made and put in place in the folder checked.
TEST(ReplacingFile, AFolderSwappedUnderThePathAfterTheChecksIsNeverWrittenInto) {
  TempFolder temp;
  std::filesystem::create_directory(temp.File("reports"));
  std::filesystem::create_directory(temp.File("guarded"));
  WriteBytes(temp.File("guarded/out.csv"), "guarded");
  bool swapped = false;
  SetBeforeCreationForTesting([&](const std::string&) {
    if (swapped) return;
    swapped = true;
    std::filesystem::rename(temp.File("reports"), temp.File("checked"));
    std::filesystem::create_directory_symlink(temp.File("guarded"), temp.File("reports"));
  });
  {
    ReplacingFile file(temp.File("reports/out.csv"), kAnyFile, kAnyEntry);
    file.Write("counted");
    file.Commit();
  }
  SetBeforeCreationForTesting({});
  EXPECT_TRUE(swapped);
  EXPECT_EQ(ReadBytes(temp.File("guarded/out.csv")), "guarded");
  EXPECT_EQ(ReadBytes(temp.File("checked/out.csv")), "counted");
  EXPECT_EQ(Names(temp.File("guarded")), "out.csv ");
}

}  // namespace
}  // namespace tallyroot
