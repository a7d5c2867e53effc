// Where the walk keeps its lists in a folder others share: whatever stands
// under a list's name is replaced, never written through; counts running at
// the same time never touch each other's lists; and a walk that leaves by an
// error takes its lists along.

#include "count/list_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "count/walk_ancestors.h"
#include "database/readers.h"
#include "tests/support/families.h"
#include "tests/support/generation_lists.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

namespace fs = std::filesystem;
using testing::Chain;
using testing::GenerationListsIn;
using testing::kSmithFamily;
using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::TestConsole;
using testing::WriteBytes;

// Every ancestor of RIN 1 present up to generation `generations`: RIN k's
// parents are 2k and 2k + 1.
std::string FullPedigree(int generations) {
  const int last_with_parents = (1 << (generations - 1)) - 1;
  std::string description;
  for (int rin = 1; rin <= last_with_parents; ++rin) {
    description += "individual " + std::to_string(rin) + "\n  parents " + std::to_string(rin) +
                   "\nmarriage " + std::to_string(rin) + " " + std::to_string(2 * rin) + " " +
                   std::to_string(2 * rin + 1) + "\n";
  }
  for (int rin = last_with_parents + 1; rin <= 2 * last_with_parents + 1; ++rin) {
    description += "individual " + std::to_string(rin) + "\n";
  }
  return description;
}

// Walks from `rin` with the report filed as `report_name` in `folder`; gives
// the report file.
std::string WalkInto(const TempFolder& folder, std::int32_t rin, const std::string& report_name) {
  const std::string database = folder.DatabaseFolder();
  TestConsole test("x");
  Report report;
  report.destination = kFileAndScreen;
  report.file = std::make_unique<FileChannel>(folder.File(report_name));
  IndividualRecord individual;
  MarriageRecord marriage;
  ReadIndividual(database, rin, individual);
  WalkAncestors(test.console, report, database, rin, ReadHighestRin(database),
                individual.parents_marriage, individual, marriage);
  return ReadBytes(folder.File(report_name));
}

// Runs `action` in a child process, which leaves by _exit with what the
// action gives, so that nothing of the parent is torn down twice.
int StatusOfChild(const std::function<int()>& action) {
  const pid_t child = fork();
  if (child == 0) _exit(action());
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A name planted under a list, as another account could in a shared folder:
// the count is the same as without it, nothing it points at changes, and
// the planted name is gone with the lists.
TEST(ListFolder, WhatStandsUnderAListNameIsReplacedNotWrittenThrough) {
  const struct {
    const char* name;
    std::function<void(const TempFolder& folder, const TempFolder& outside)> plant;
  } cases[] = {
      {"a link to a file outside",
       [](const TempFolder& folder, const TempFolder& outside) {
         fs::create_symlink(outside.File("notes.txt"), folder.File("TR01.LST"));
       }},
      {"a link to a database file",
       [](const TempFolder& folder, const TempFolder&) {
         fs::create_symlink("INDIV2.DAT", folder.File("TR02.LST"));
       }},
      {"a dangling link",
       [](const TempFolder& folder, const TempFolder& outside) {
         fs::create_symlink(outside.File("created.txt"), folder.File("tr03.lst"));
       }},
      {"a hard link to a file outside",
       [](const TempFolder& folder, const TempFolder& outside) {
         fs::create_hard_link(outside.File("notes.txt"), folder.File("TR01.LST"));
       }},
      {"a FIFO",
       [](const TempFolder& folder, const TempFolder&) {
         ASSERT_EQ(mkfifo(folder.File("TR02.LST").c_str(), 0666), 0);
       }},
  };
  TempFolder reference;
  reference.Build(kSmithFamily);
  const std::string expected = WalkInto(reference, 1, "REPORT.TXT");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Build(kSmithFamily);
    TempFolder outside;
    WriteBytes(outside.File("notes.txt"), "my notes\n");
    c.plant(folder, outside);
    EXPECT_EQ(WalkInto(folder, 1, "REPORT.TXT"), expected);
    EXPECT_EQ(ReadBytes(outside.File("notes.txt")), "my notes\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside.File("created.txt"))));
    EXPECT_EQ(GenerationListsIn(folder), 0);
  }
}

// A folder cannot be removed to make room for a list: the walk ends with 75
// (path/file access error) and leaves no list of its own.
TEST(ListFolder, AFolderUnderAListNameEndsWithError75) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  fs::create_directory(folder.File("TR02.LST"));
  EXPECT_EQ(RaisedError([&] { WalkInto(folder, 1, "REPORT.TXT"); }), 75);
  EXPECT_EQ(GenerationListsIn(folder), 1);
  EXPECT_TRUE(fs::is_directory(folder.File("TR02.LST")));
}

// A list replaced between its writing and its reading is not the walk's:
// its entries are never counted.
TEST(ListFolder, AListReplacedBehindTheWalksBackIsRefused) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  ListFolder lists(folder.DatabaseFolder());
  fs::remove(folder.File("TR01.LST"));
  WriteBytes(folder.File("TR01.LST"), " 1 \r\n");
  EXPECT_EQ(RaisedError([&] { TextFileReader list(ListName(lists, 1)); }), 75);
  fs::remove(folder.File("TR01.LST"));
  fs::create_symlink("INDIV2.DAT", folder.File("TR01.LST"));
  EXPECT_EQ(RaisedError([&] { TextFileReader list(ListName(lists, 1)); }), 75);
}

// In a folder anyone may write but only owners may delete from (mode 1777),
// a list left by another account cannot be removed: the count keeps its
// lists in a private folder instead, and the other account's file stays.
// Root deletes whatever it likes, so the count runs as user 65534.
TEST(ListFolder, AListLeftByAnotherAccountSendsTheListsElsewhere) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to leave a list as another account";
  TempFolder folder;
  folder.Build(kSmithFamily);
  TempFolder reference;
  reference.Build(kSmithFamily);
  const std::string expected = WalkInto(reference, 1, "REPORT.TXT");
  TempFolder temporary;
  fs::permissions(folder.path(), fs::perms::all | fs::perms::sticky_bit);
  fs::permissions(temporary.path(), fs::perms::all | fs::perms::sticky_bit);
  for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) {
    fs::permissions(folder.File(name), fs::perms::others_read, fs::perm_options::add);
  }
  WriteBytes(folder.File("TR03.LST"), " 1 \r\n");
  constexpr uid_t kOtherUser = 65534;
  const int status = StatusOfChild([&] {
    if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) return 100;
    setenv("TMPDIR", temporary.path().c_str(), 1);
    return WalkInto(folder, 1, "REPORT.TXT") == expected ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadBytes(folder.File("TR03.LST")), " 1 \r\n");
  EXPECT_EQ(GenerationListsIn(folder), 1);
  EXPECT_TRUE(fs::is_empty(temporary.path()));
}

// While one count holds the folder, another keeps its lists elsewhere: the
// first count's lists stay as they are, including one left over, and the
// second count's report is exact and leaves nothing behind.
TEST(ListFolder, ACountFindingTheFolderHeldKeepsItsListsApart) {
  TempFolder folder;
  folder.Build(kSmithFamily);
  TempFolder reference;
  reference.Build(kSmithFamily);
  const std::string expected = WalkInto(reference, 1, "REPORT.TXT");

  auto holder = std::make_unique<ListFolder>(folder.DatabaseFolder());
  ASSERT_TRUE(holder->lock);
  EXPECT_TRUE(holder->lock->held());
  WriteBytes(folder.File("TR01.LST"), " 9 \r\n");
  WriteBytes(folder.File("TR05.LST"), " 8 \r\n");
  EXPECT_EQ(WalkInto(folder, 1, "REPORT.TXT"), expected);
  EXPECT_EQ(ReadBytes(folder.File("TR01.LST")), " 9 \r\n");
  EXPECT_EQ(ReadBytes(folder.File("TR05.LST")), " 8 \r\n");
  EXPECT_EQ(GenerationListsIn(folder), 2);

  // The holder's lists, left-over ones included, go with it.
  holder.reset();
  EXPECT_EQ(GenerationListsIn(folder), 0);
  auto next = std::make_unique<ListFolder>(folder.DatabaseFolder());
  EXPECT_TRUE(next->lock && next->lock->held()) << "the lock was not let go";
}

// Counts in separate processes at once, two of each RIN, in one folder:
// every report is the one a count alone makes, and no list is left.
TEST(ListFolder, CountsRunningAtOnceInOneFolderEachReportExactly) {
  constexpr int kGenerations = 13;
  const std::vector<std::int32_t> rins = {1, 1, 2, 2, 3, 3, 5, 5};
  TempFolder reference;
  reference.Build(FullPedigree(kGenerations));
  TempFolder folder;
  folder.Build(FullPedigree(kGenerations));

  std::vector<pid_t> children;
  for (std::size_t i = 0; i < rins.size(); ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        for (int round = 0; round < 3; ++round) {
          WalkInto(folder, rins[i], "REPORT" + std::to_string(i) + ".TXT");
        }
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a count failed: " << status;
  }
  EXPECT_NE(WalkInto(reference, 1, "ALONE.TXT").find("Generation # 13 has   4096"),
            std::string::npos);
  for (std::size_t i = 0; i < rins.size(); ++i) {
    const std::string name = "REPORT" + std::to_string(i) + ".TXT";
    EXPECT_EQ(ReadBytes(folder.File(name)), WalkInto(reference, rins[i], name))
        << "RIN " << rins[i];
  }
  EXPECT_EQ(GenerationListsIn(folder), 0);
}

// A disk that fills up during the walk (a file-size limit stands in for it:
// the write fails with EFBIG) ends the walk with 61, and the lists written
// so far are removed, so the disk is not left full.
TEST(ListFolder, ADiskFullWalkRemovesItsLists) {
  TempFolder folder;
  folder.Build(FullPedigree(12));
  const int status = StatusOfChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8 * 1024, 8 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 100;
    return RaisedError([&] { WalkInto(folder, 1, "REPORT.TXT"); });
  });
  EXPECT_EQ(status, 61);
  EXPECT_EQ(GenerationListsIn(folder), 0);
}

}  // namespace
}  // namespace tallyroot
