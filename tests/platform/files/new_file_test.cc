#include "platform/files/new_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// What someone who can write the folder plants under the name between its
// check and its creation.
enum class Plant { kHardLink, kLink };

void PlantAt(const std::string& host_path, const std::string& victim, Plant plant) {
  std::error_code ignored;
  std::filesystem::remove(host_path, ignored);
  if (plant == Plant::kHardLink) {
    std::filesystem::create_hard_link(victim, host_path);
  } else {
    std::filesystem::create_symlink(victim, host_path);
  }
}

// The temporary folder, held open as a file is made in it.
struct FolderHeld {
  explicit FolderHeld(const TempFolder& temp)
      : path(temp.File(".")), descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY)) {}
  ~FolderHeld() { close(descriptor); }
  FolderHeld(const FolderHeld&) = delete;
  FolderHeld& operator=(const FolderHeld&) = delete;
  std::string path;
  int descriptor;
};

// Writes through the descriptor as a caller would, and closes it.
void WriteAndClose(int descriptor) {
  constexpr char kBytes[] = "planted over";
  EXPECT_EQ(write(descriptor, kBytes, sizeof kBytes - 1), static_cast<ssize_t>(sizeof kBytes - 1));
  close(descriptor);
}

// A file planted at the last moment is never opened: the creation is
// exclusive and never follows a link, so the name is given up (75) or a new
// file is made, and the planted file's target keeps its bytes.
TEST(NewFile, AFilePlantedBetweenTheCheckAndTheCreationIsNeverWrittenThrough) {
  for (const Plant plant : {Plant::kHardLink, Plant::kLink}) {
    TempFolder temp;
    const std::string victim = temp.File("victim");
    WriteBytes(victim, "keep");
    SetBeforeCreationForTesting(
        [&](const std::string& host_path) { PlantAt(host_path, victim, plant); });

    const int error = RaisedError([&] { WriteAndClose(CreateNewFile(temp.File("TR01.LST"))); });
    const FolderHeld folder(temp);
    std::string made;
    const int beside_error = RaisedError(
        [&] { WriteAndClose(CreateFileBeside(folder.descriptor, folder.path, "out.csv", made)); });
    SetBeforeCreationForTesting({});

    EXPECT_EQ(error, 75);
    EXPECT_EQ(beside_error, 75);
    EXPECT_EQ(ReadBytes(victim), "keep");
  }
}

TEST(NewFile, AFileBesideIsHiddenNewAndNamedAfterTheOther) {
  TempFolder temp;
  WriteBytes(temp.File("out.csv"), "old");
  const FolderHeld folder(temp);
  std::string made;
  WriteAndClose(CreateFileBeside(folder.descriptor, folder.path, "out.csv", made));
  EXPECT_TRUE(made.starts_with(".out.csv.tallyroot-")) << made;
  EXPECT_EQ(made.size(), std::string(".out.csv.tallyroot-").size() + 6);
  EXPECT_EQ(ReadBytes(temp.File(made)), "planted over");
  EXPECT_EQ(ReadBytes(temp.File("out.csv")), "old");
}

// The program's own files are read back only as regular files at their own
// name: a link put in a list's place is refused, not followed.
TEST(NewFile, AReopenNeverFollowsALinkOrWaitsOnAFifo) {
  TempFolder temp;
  WriteBytes(temp.File("elsewhere"), "not ours");
  std::filesystem::create_symlink(temp.File("elsewhere"), temp.File("TR01.LST"));
  EXPECT_EQ(RaisedError([&] { close(OpenRegularFile(temp.File("TR01.LST"))); }), 75);
  ASSERT_EQ(mkfifo(temp.File("TR02.LST").c_str(), 0600), 0);
  EXPECT_EQ(RaisedError([&] { close(OpenRegularFile(temp.File("TR02.LST"))); }), 75);
  EXPECT_EQ(RaisedError([&] { close(OpenRegularFile(temp.File("TR03.LST"))); }), 53);
}

}  // namespace
}  // namespace tallyroot
