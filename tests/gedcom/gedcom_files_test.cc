/*
 * Reads families from real files on disk, where the other ways in matter: a zip archive, a file of
 * binary data and a file too large for one read. Each test writes its input to a temporary folder
 * or takes it from the sample folder, then calls ReadGedcomFile with the path. Input that cannot
 * be read must end in a GedcomError that names the file, the line and the problem.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "gedcom/gedcom_error.h"
#include "gedcom/gedcom_reader.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

// I1 is the child and I2 the wife of F1, so a correct reading makes individual 1 the mother of
// individual 0.
constexpr std::string_view kFamily =
    "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 FAMC @F1@\n0 @I2@ INDI\n1 SEX F\n"
    "0 @F1@ FAM\n1 WIFE @I2@\n1 CHIL @I1@\n0 TRLR\n";

// A zip archive at `path` holding `member` with `bytes`, compressed.
void WriteZip(const std::string& path, const char* member, std::string_view bytes) {
  // The assertions return from this helper only, so a test goes on after a failed write and then
  // fails at its own checks.
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  // The last argument 0 leaves the buffer with the caller. libzip reads it when the archive is
  // closed, so `bytes` must stay alive until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  // zip_file_add returns the new member's index, or -1 on failure. On success the archive owns the
  // source, so it is not freed here.
  ASSERT_GE(zip_file_add(archive, member, source, ZIP_FL_ENC_UTF_8), 0);
  // The file is written by this call, which makes its result the one that shows whether the
  // archive exists.
  ASSERT_EQ(zip_close(archive), 0);
}

TEST(GedcomFiles, AnArchiveIsReadThroughItsGedcomGed) {
  const testing::TempFolder folder;
  // Found by its content, whatever it is called.
  const std::string path = folder.File("family.zip");
  WriteZip(path, "gedcom.ged", kFamily);
  const GedcomTree tree = ReadGedcomFile(path);
  ASSERT_EQ(tree.size(), 2U);
  EXPECT_EQ(tree.Name(0), "Lee, Ann");
  // Shows that the links were followed too, not just the names read.
  EXPECT_EQ(tree.mothers[0], 1U);
}

TEST(GedcomFiles, AnArchiveWithoutGedcomGedIsOneError) {
  const testing::TempFolder folder;
  const std::string path = folder.File("family.gdz");
  WriteZip(path, "photos/ann.jpg", "not a family");
  try {
    ReadGedcomFile(path);
    // Reached only when nothing was thrown; without it, a reader that accepted the archive would
    // pass the test.
    ADD_FAILURE() << "read an archive without gedcom.ged";
  } catch (const GedcomError& error) {
    EXPECT_EQ(std::string(error.what()),
              path + ":1: not a GEDZIP archive: the archive holds no gedcom.ged");
  }
}

TEST(GedcomFiles, TheDemoFamilysDatabaseFilesAreNotGedcom) {
  const auto sample =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "sample";
  for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) {
    const std::string path = (sample / name).string();
    try {
      ReadGedcomFile(path);
      ADD_FAILURE() << "read " << name;
    } catch (const GedcomError& error) {
      EXPECT_EQ(error.file, path);
      EXPECT_EQ(error.line, 1U) << name;
      // The problem text is compared without file and line, which the error keeps as separate
      // fields.
      EXPECT_EQ(error.problem, "not a GEDCOM file: it holds binary data, not text") << name;
    }
  }
}

TEST(GedcomFiles, AFileIsReadFromDiskInPieces) {
  const testing::TempFolder folder;
  // Larger than one piece of the line reader, so that lines cross pieces.
  std::string file = "0 HEAD\n";
  // A record takes about 69 bytes, which makes a file of about 2.7 MB.
  for (int i = 0; i < 40000; ++i) {
    file += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Person" + std::to_string(i) +
            " /Lee/\n1 NOTE " + std::string(20, 'n') + "\n";
  }
  file += "0 TRLR\n";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is read. Binary mode keeps the line feeds as they are.
  std::ofstream(folder.File("big.ged"), std::ios::binary) << file;
  const GedcomTree tree = ReadGedcomFile(folder.File("big.ged"));
  ASSERT_EQ(tree.size(), 40000U);
  // The last person shows that no record was lost or split on the way, since numbers follow the
  // order in the file.
  EXPECT_EQ(tree.Name(39999), "Lee, Person39999");
  EXPECT_EQ(tree.warnings.each.size(), 0U);
}

}  // namespace
}  // namespace tallyroot
