#include "platform/files/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteBytes;

// The scratch folders of a test go under a temporary folder of its own.
class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("TMPDIR");
    if (previous != nullptr) previous_ = previous;
    setenv("TMPDIR", temporary_.path().c_str(), 1);
  }
  void TearDown() override {
    if (previous_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", previous_.c_str(), 1);
    }
  }
  TempFolder temporary_;
  std::string previous_;
};

TEST_F(ScratchFolderTest, OnlyThisUserMayEnterItAndItGoesWithWhatItHolds) {
  std::string path;
  {
    ScratchFolder scratch;
    path = scratch.path();
    EXPECT_EQ(path.back(), '/');
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
    WriteBytes(path + "TR01.LST", " 1 \r\n");
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::is_empty(temporary_.path()));
}

// In a temporary folder that others may write, the scratch folder's name
// can be moved and a link to someone else's folder put in its place: what
// is removed is still only what the scratch folder holds.
TEST_F(ScratchFolderTest, AMovedNameCannotTurnTheRemovalOntoAnotherFolder) {
  TempFolder victim;
  WriteBytes(victim.File("TR01.LST"), "not the program's");
  auto scratch = std::make_unique<ScratchFolder>();
  std::string path = scratch->path();
  path.pop_back();
  WriteBytes(path + "/TR02.LST", " 2 \r\n");
  fs::rename(path, temporary_.File("moved"));
  fs::create_directory_symlink(victim.path(), path);
  scratch.reset();
  EXPECT_EQ(testing::ReadBytes(victim.File("TR01.LST")), "not the program's");
  EXPECT_TRUE(fs::is_empty(temporary_.File("moved")));
  EXPECT_TRUE(fs::is_symlink(path));
}

}  // namespace
}  // namespace tallyroot
