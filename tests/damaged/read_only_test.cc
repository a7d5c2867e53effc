// A database in a folder that cannot be written, with files that cannot be
// written: counting to the screen and searching work, nothing is written into
// the folder, and the walk's lists, kept in a private scratch folder, leave no
// trace anywhere. Root writes through any mode bits, so as root each case
// runs in a child process as the unprivileged user 65534.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/damaged/program_run.h"
#include "tests/damaged/sound_family.h"

namespace tallyroot::testing {
namespace {

constexpr uid_t kUnprivilegedUser = 65534;
constexpr gid_t kUnprivilegedGroup = 65534;
constexpr int kCannotDropPrivileges = 77;

namespace fs = std::filesystem;

// The folder and its files lose every write permission; the folder stays
// open to everyone, so that the unprivileged user can read it.
void MakeReadOnly(const TempFolder& folder) {
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    fs::permissions(entry.path(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
}

// Every name in the folder with its bytes.
std::map<std::string, std::string> FolderContents(const TempFolder& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    contents[entry.path().filename().string()] = ReadBytes(entry.path().string());
  }
  return contents;
}

// Runs `scenario` in a child process, as user 65534 when this process is
// root, with TMPDIR set to `temporary`. The scenario gives what it found
// wrong, one line each; the parent reports it. The child leaves by _exit so
// that nothing of the parent (the temporary folders above all) is torn down
// twice.
void RunUnprivileged(const fs::path& temporary, const std::function<std::string()>& scenario) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipe_ends[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedGroup) != 0 ||
                           setuid(kUnprivilegedUser) != 0)) {
      _exit(kCannotDropPrivileges);
    }
    // A host temporary folder closed to others keeps the user out of both.
    if (access(temporary.c_str(), W_OK | X_OK) != 0) _exit(kCannotDropPrivileges);
    setenv("TMPDIR", temporary.c_str(), 1);
    const std::string findings = scenario();
    for (std::size_t put = 0; put < findings.size();) {
      const ssize_t written = write(pipe_ends[1], findings.data() + put, findings.size() - put);
      if (written <= 0) break;
      put += static_cast<std::size_t>(written);
    }
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string findings;
  char buffer[512];
  for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    findings.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipe_ends[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropPrivileges) {
    GTEST_SKIP() << "cannot become user " << kUnprivilegedUser
                 << " with access to the temporary folder, to make a folder read-only";
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the child ended with status " << status << "\n"
      << findings;
  EXPECT_EQ(findings, "");
}

std::string Expect(bool holds, std::string_view finding) {
  return holds ? "" : std::string(finding) + "\n";
}

class ReadOnlyDatabase : public ::testing::Test {
 protected:
  // Anyone may make a folder in the temporary folder, as in /tmp. Its name
  // has an accent and a "\", which the private folders under it keep.
  void SetUp() override {
    fs::permissions(temporary_.path(), fs::perms::all | fs::perms::sticky_bit);
    fs::create_directory(Temporary());
    fs::permissions(Temporary(), fs::perms::all | fs::perms::sticky_bit);
  }

  void Prepare(std::string_view description) {
    folder_.Build(description);
    MakeReadOnly(folder_);
    before_ = FolderContents(folder_);
  }

  void TearDown() override {
    if (IsSkipped()) return;
    EXPECT_EQ(FolderContents(folder_), before_) << "something was written into the folder";
    EXPECT_TRUE(fs::is_empty(Temporary())) << "the scratch folder was left behind";
  }

  fs::path Temporary() const { return temporary_.path() / "T\u00E8mp\\x"; }

  TempFolder folder_;
  TempFolder temporary_;
  std::map<std::string, std::string> before_;
};

TEST_F(ReadOnlyDatabase, CountsToTheScreenAndSearches) {
  Prepare(kSoundFamily);
  RunUnprivileged(Temporary(), [this] {
    std::string findings;
    const ProgramRun count = RunProgramWithKeys(OpenFolderKeys(folder_) + "11{Enter}Y1");
    findings += Expect(Shows(count, "Generation #  3 has      2"), "generation 3 is not 2");
    findings +=
        Expect(Shows(count, "The total number of ancestors is 4"), "the count did not end with 4");

    const ProgramRun search = RunProgramWithKeys(OpenFolderKeys(folder_) + "2Dunn{F1}");
    findings += Expect(Shows(search, "RIN = 3  Is this the match? (Y/N)"), "the search missed");

    // A whole count and a search, back to the menu and out.
    const ProgramRun whole =
        RunProgramWithKeys(OpenFolderKeys(folder_) + "11{Enter}Y1x" + "2Dunn{F1}NN0");
    findings += Expect(whole.ending == Ending::kProgramEnd, "the program did not end normally");
    findings += Expect(!Shows(whole, "Error number"), "the program ended with an error");
    return findings;
  });
}

TEST_F(ReadOnlyDatabase, WalkEndedByAnErrorTakesItsScratchFolderAlong) {
  // 2's parents' marriage is -1: reading it in the third generation ends the
  // walk with error 63 after list 1 was written. Individual 2 is record 3;
  // ParentsMarriage is its bytes 78-79.
  Prepare(std::string(kSoundFamily) + "raw INDIV2.DAT " + std::to_string(2 * 92 + 78) + " FF FF\n");
  RunUnprivileged(Temporary(), [this] {
    const ProgramRun run = RunProgramWithKeys(OpenFolderKeys(folder_) + "11{Enter}Y1x");
    return Expect(
        run.ending == Ending::kProgramEnd && Shows(run, "Error number  63  has occurred."),
        "the walk did not end with error 63");
  });
}

}  // namespace
}  // namespace tallyroot::testing
