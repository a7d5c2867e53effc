/*
 * Tests writing text files, reading them back line by line and deleting them by pattern, on real
 * files in a temporary folder. Most paths are built from the DOS form of that folder, while the
 * results are checked through host paths, so the name matching between the two is tested as well.
 * Failures are compared as run-time error numbers.
 */
#include "platform/files/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/run_time_error.h"
#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(TextFileWriter, ReplacesAnExistingFileWithTheBytesAsWritten) {
  TempFolder temp;
  // The old contents are far longer than the 12 bytes written below, so a file not emptied first
  // would keep a tail of 'x'.
  WriteBytes(temp.File("print.dat"), std::string(200, 'x'));
  TextFileWriter file(temp.DatabaseFolder() + "PRINT.DAT");
  file.Write(" 1234 \r\n");
  // Bytes above 0x7F must reach the file without any conversion.
  file.Write("\xB2\xC4\r\n");
  file.Close();
  EXPECT_EQ(ReadBytes(temp.File("print.dat")), " 1234 \r\n\xB2\xC4\r\n");
  EXPECT_FALSE(std::filesystem::exists(temp.File("PRINT.DAT")));
}

TEST(TextFileWriter, KeepsEveryByteOfALongFile) {
  TempFolder temp;
  std::string expected;
  {
    TextFileWriter file(temp.DatabaseFolder() + "TR01.LST");
    // The lines add up to 258,894 bytes, so bytes lost or repeated where one disk write ends and
    // the next begins would show.
    for (int rin = 1; rin <= 30000; ++rin) {
      const std::string line = " " + std::to_string(rin) + " \r\n";
      file.Write(line);
      expected += line;
    }
    file.Close();
  }
  EXPECT_EQ(ReadBytes(temp.File("TR01.LST")), expected);
}

// Left without Close only while an error unwinds: what was written is kept,
// as at the end of a program, and nothing is raised.
TEST(TextFileWriter, DestructorPutsOutWhatWasWritten) {
  TempFolder temp;
  { TextFileWriter(temp.DatabaseFolder() + "TR02.LST").Write(" 7 \r\n"); }
  // The temporary writer is destroyed at the end of its statement, so its destructor has run
  // before this read.
  EXPECT_EQ(ReadBytes(temp.File("TR02.LST")), " 7 \r\n");
}

// A file the user named is looked at as opened, before a byte of it is lost:
// a refusal leaves it whole; otherwise it is emptied and written.
TEST(TextFileWriter, AUsersFileIsCheckedBeforeItIsEmptied) {
  TempFolder temp;
  WriteBytes(temp.File("REPORT.TXT"), "earlier report");
  // Taken by name before the writer opens the file, so the check can tell that the file it is
  // handed is this one.
  const auto identity = IdentifyFile(temp.DatabaseFolder() + "REPORT.TXT");
  ASSERT_TRUE(identity);
  const OpenedFileCheck refuse_it = [&](const FileIdentity& opened) {
    if (opened == *identity) RaiseError(70);
  };
  EXPECT_EQ(RaisedError([&] { TextFileWriter(temp.DatabaseFolder() + "REPORT.TXT", refuse_it); }),
            70);
  EXPECT_EQ(ReadBytes(temp.File("REPORT.TXT")), "earlier report");
  // A check that returns without raising lets the writer go on to empty the file.
  TextFileWriter file(temp.DatabaseFolder() + "REPORT.TXT", [](const FileIdentity&) {});
  file.Write("new\r\n");
  file.Close();
  EXPECT_EQ(ReadBytes(temp.File("REPORT.TXT")), "new\r\n");
}

TEST(TextFileWriter, RaisesTheHostsError) {
  TempFolder temp;
  EXPECT_EQ(RaisedError([&] { TextFileWriter(temp.DatabaseFolder() + "NONE\\PRINT.DAT"); }), 76);
  EXPECT_EQ(RaisedError([&] {
              // On Linux /dev/full opens normally but fails writes with "no space left", so error
              // 61 comes from putting the bytes out, not from opening.
              TextFileWriter full("/dev/full");
              full.Write("line\r\n");
              full.Close();
            }),
            61);
  EXPECT_EQ(RaisedError([&] {
              TextFileWriter full("/dev/full");
              // There is no Close here and the destructor raises nothing, so the error has to come
              // from Write itself.
              full.Write(std::string(1 << 20, 'x'));
            }),
            61)
      << "a large write reaches the disk before Close";
}

// Each line is copied out of the view, so the result does not depend on the reader's storage after
// the next ReadLine.
std::vector<std::string> Lines(const std::string& dos_path) {
  TextFileReader reader(dos_path);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadLine(line)) lines.emplace_back(line);
  return lines;
}

TEST(TextFileReader, SplitsLinesOnCrLfOrLf) {
  TempFolder temp;
  const std::string long_line(5000, 'L');  // runs over one read of the file
  // Also covers an empty line between two CR LF pairs, a lone CR, which stays inside its line, and
  // a last line with no line end, which is still returned.
  WriteBytes(temp.File("tr01.lst"), " 12 \r\n\r\n 3\n" + long_line + "\r\na\rb\r\nlast");
  EXPECT_EQ(Lines(temp.DatabaseFolder() + "TR01.LST"),
            (std::vector<std::string>{" 12 ", "", " 3", long_line, "a\rb", "last"}));

  // An empty file gives no lines at all, not one empty line.
  WriteBytes(temp.File("EMPTY.LST"), "");
  EXPECT_TRUE(Lines(temp.DatabaseFolder() + "EMPTY.LST").empty());
}

TEST(TextFileReader, RaisesFileNotFound) {
  TempFolder temp;
  EXPECT_EQ(RaisedError([&] { TextFileReader(temp.DatabaseFolder() + "TR09.LST"); }), 53);
  EXPECT_EQ(RaisedError([&] { TextFileReader(temp.DatabaseFolder() + "NONE\\TR09.LST"); }), 76);
}

TEST(DeleteFilesMatching, DeletesMatchingFilesOfThatFolderOnly) {
  TempFolder temp;
  std::filesystem::create_directories(temp.path() / "sub");
  // A folder whose name fits the pattern, which must be left in place.
  std::filesystem::create_directories(temp.path() / "TR03.LST");
  for (const char* name :
       {"TR01.LST", "tr02.lst", "TR010.LST", "TR1.LST", "TR01.LSTX", "PRINT.DAT", "sub/TR04.LST"}) {
    WriteBytes(temp.File(name), "x");
  }
  // The * matches "1", "2" and "10", and case is ignored, so three files go. TR1.LST lacks the 0,
  // and TR01.LSTX runs on past the pattern's end.
  DeleteFilesMatching(temp.DatabaseFolder(), "TR0*.LST");

  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
    left.push_back(std::filesystem::relative(entry.path(), temp.path()).string());
  }
  // Directory iteration has no fixed order, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"PRINT.DAT", "TR01.LSTX", "TR03.LST", "TR1.LST", "sub",
                                            "sub/TR04.LST"}));
  EXPECT_EQ(RaisedError([&] { DeleteFilesMatching(temp.DatabaseFolder() + "NONE\\", "*"); }), 76);
}

}  // namespace
}  // namespace tallyroot
