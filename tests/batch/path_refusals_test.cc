#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/batch_count.h"
#include "platform/files/dos_path.h"
#include "tests/support/families.h"
#include "tests/support/quiet_count.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::kCousins;
using testing::TempFolder;

using Refused = testing::QuietCount;

// A count given these paths as the command line gives them.
Refused CountWith(const std::string& database, const std::string& output, bool all = false,
                  BatchFormat format = BatchFormat::kCsv) {
  BatchCountOptions options;
  options.rin = 1;
  options.all = all;
  options.format = format;
  options.database = CommandLinePath(database);
  options.output = CommandLinePath(output);
  return testing::CountQuietly(options);
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Every count, of one person or of everyone, in any form, leaves a folder
// without a database as it found it.
TEST(CountPaths, AFolderWithoutADatabaseIsRefusedAndLeftAsItWas) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "notes");
  const std::string path = folder.path().string();
  for (const bool all : {false, true}) {
    for (const BatchFormat format : {BatchFormat::kText, BatchFormat::kCsv, BatchFormat::kHtml}) {
      const Refused refused = CountWith(path, "", all, format);
      EXPECT_EQ(refused.status, 1);
      EXPECT_EQ(refused.err, "tallyroot: " + path + ": no database here (INDIV2.DAT not found)\n");
      EXPECT_EQ(refused.out, "");
      EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"notes"});
    }
  }
}

TEST(CountPaths, SayWhatIsWrongWithTheDatabaseOrTheOutput) {
  TempFolder folder;
  folder.Build(kCousins);
  const std::string path = folder.path().string();
  std::filesystem::create_directory(folder.path() / "charts");
  const struct {
    std::string database;
    std::string output;
    std::string message;
  } cases[] = {
      {folder.File("INDIV2.DAT"), "",
       folder.File("INDIV2.DAT") + ": is a file of the database, not its folder"},
      {folder.File("charts") + "/missing", "",
       "error 76 (path not found): " + folder.File("charts/missing")},
      {path, folder.File("charts"), folder.File("charts") + ": is a folder"},
      {path, folder.File("marr2.dat"), folder.File("MARR2.DAT") + ": is a file of the database"},
  };
  for (const auto& c : cases) {
    const Refused refused = CountWith(c.database, c.output);
    EXPECT_EQ(refused.status, 1) << c.message;
    EXPECT_EQ(refused.err, "tallyroot: " + c.message + "\n");
  }
  // Any other file is read as GEDCOM, which says where it is not.
  std::filesystem::copy_file(folder.File("INDIV2.DAT"), folder.File("notes.txt"));
  EXPECT_EQ(CountWith(folder.File("notes.txt"), "").err,
            "tallyroot: " + folder.File("notes.txt") +
                ":1: not a GEDCOM file: it holds binary data, not text\n");
  // The folder checks at its end that no database file was written into.
}

}  // namespace
}  // namespace tallyroot
