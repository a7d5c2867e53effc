/*
 * Checks that cutting a file into runs of records changes nothing in the result. The same bytes
 * are read once as a single run and again with short runs, and SameTree compares the trees
 * together with their warnings and the order of those. Small hand-written files cover what may
 * reach over the border between two runs, and a large generated file covers runs read on worker
 * threads. A new kind of state that passes from one record to the next needs a case here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "gedcom/gedcom_reader.h"
#include "platform/byte_stream.h"
#include "tests/gedcom/gedcom_same_tree.h"

namespace tallyroot {
namespace {

// No file has this many lines, so the first run never fills up and takes in the whole file.
constexpr std::size_t kOneRun = std::numeric_limits<std::size_t>::max();

// Differs from ReadText only in choosing the length of the runs.
GedcomTree ReadInRuns(std::string_view bytes, std::size_t run_lines) {
  const auto stream = MemoryStream(bytes);
  return ReadGedcom(*stream, "test.ged", 0, run_lines);
}

// Files whose records a run may end in the middle of what they say: each
// is read with a run at every record and as one run, and must give the
// same tree and warnings.
struct Border {
  // `what` names the case when it fails, and `text` may be a C string because none of the cases
  // holds a zero byte.
  const char* what;
  const char* text;
};
constexpr Border kBorders[] = {
    {"a UTF-8 character split by a level-0 CONC",
     "0 HEAD\n0 @N1@ NOTE caf\xC3\n0 CONC \xA9 and \xC3\n0 @I1@ INDI\n1 NAME Ann /Ash/\n0 TRLR\n"},
    {"a character left unfinished before the next record",
     "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Ash\xC3\n0 @I2@ INDI\n0 TRLR\n"},
    {"a duplicate record after bad bytes on its own line",
     "0 HEAD\n0 @I1@ INDI\n1 NAME \xFF\n0 @I1@ INDI\xFF\n1 FAMC @F1@\n1 FAMC @F2@\n"
     "0 @F1@ FAM\n1 CHIL @I1@\n0 TRLR\n"},
    {"a second birth family on a line whose last character the next record cuts short",
     "0 HEAD\n0 @I1@ INDI\n1 FAMC @F1@\n1 FAMC @F2@\xC3\n0 @I2@ INDI\n0 TRLR\n"},
    {"a second birth family on the last line of a file cut short",
     "0 HEAD\n0 @I1@ INDI\n1 FAMC @F1@\n1 FAMC @F2@\xC3"},
    {"lines without a level and blank lines between records",
     "0 HEAD\n0 @I1@ INDI\n1 NAME Ann\nplain text\n\n  \n0 @I2@ INDI\ntext\n0 TRLR\n"},
    {"links to records that come later, or never",
     "0 HEAD\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n2 _FREL Adopted\n"
     "0 @I3@ INDI\n1 FAMS @F9@\n0 @I1@ INDI\n1 SEX F\n0 @I2@ INDI\n1 SEX M\n0 TRLR\n"},
    {"a header that ends the file", "0 HEAD\n1 CHAR ANSEL\n1 NOTE \xE2"},
    {"a name continued in CONC lines over a record's end",
     "0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME Jo\xE2\n2 CONC e /Ash/\n0 @I2@ INDI\n"
     "1 BIRT\n2 DATE 1 JAN\n3 CONC  1900\n0 TRLR\n"},
};

TEST(RecordRuns, ARunAtEveryRecordGivesTheTreeOfOneRun) {
  for (const Border& border : kBorders) {
    SCOPED_TRACE(border.what);
    // The reading as one run is the measure. The trees are compared only with each other, so this
    // test does not say what the right tree is.
    const GedcomTree whole = ReadInRuns(border.text, kOneRun);
    for (const std::size_t run_lines : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
      EXPECT_TRUE(SameTree(ReadInRuns(border.text, run_lines), whole)) << run_lines;
    }
  }
}

// Many batches of lines, so that runs are read on worker threads, with
// every kind of warning scattered through the records, and a record of
// several batches' worth of lines, which is read as it comes.
std::string LargeFile() {
  std::string text = "0 HEAD\n1 CHAR UTF-8\n";
  for (int i = 0; i < 30000; ++i) {
    const std::string id = std::to_string(i);
    // The 97 surnames come round again and again, while each given name is used once.
    text += "0 @I" + id + "@ INDI\n1 NAME Given" + id + " /Sur" + std::to_string(i % 97) + "/\n";
    text += i % 2 == 0 ? "1 SEX M\n" : "1 SEX F\n";
    text += "1 BIRT\n2 DATE " + std::to_string(1800 + i % 200) + "\n";
    // Matches the families written below: F3 is written at i = 4 with I4, I5 and child I6, and I6
    // names 6 / 2 = F3. I7 names F3 as well, though F3 does not list it. The first two individuals
    // are left without parents.
    if (i > 1) text += "1 FAMC @F" + std::to_string(i / 2) + "@\n";
    // A second birth family, such as F167 beside F250 for I501. At i = 0 it is the only one and
    // names F0, which is not in the file because families start at 1.
    if (i % 501 == 0) text += "1 FAMC @F" + std::to_string(i / 3) + "@\n";
    // The first note is valid once its CONC is joined to it; the FF in the second is invalid.
    if (i % 777 == 0) text += "1 NOTE caf\xC3\n2 CONC \xA9\n1 NOTE bad \xFF\n";
    if (i % 1013 == 0) text += "a line without a level\n";
    if (i % 2 == 0) {
      // The child is usually an individual still to come. The last family, at i = 29998, names
      // I30000, which never comes.
      text += "0 @F" + std::to_string(i / 2 + 1) + "@ FAM\n1 HUSB @I" + id + "@\n1 WIFE @I" +
              std::to_string(i + 1) + "@\n1 CHIL @I" + std::to_string(i + 2) + "@\n";
    }
    if (i == 15000) {
      text += "0 @N0@ NOTE a long one \xC3";
      for (int line = 0; line < 40000; ++line) {
        // The first A9 completes the C3 that ends the record's opening line. Each later one
        // follows a "c" or an FF and is invalid, and each thousandth line adds an FF, so this one
        // record spreads bad bytes over 40000 lines.
        text += "\n1 CONC \xA9" + std::string(60, 'c') + (line % 1000 == 0 ? "\xFF" : "");
      }
      text += "\xC3\n";
    }
    // Seven values of i are multiples of 4999: 0, 4999, 9998, 14997, 19996, 24995 and 29994. Each
    // repeats an individual already written and links it to a family that does not exist.
    if (i % 4999 == 0) text += "0 @I" + std::to_string(i / 2) + "@ INDI\n1 FAMS @F999999@\n";
    // Notes of 0 to 299 letters vary the size of the records, so that they do not line up with the
    // batches.
    text += "0 @N" + id + "@ NOTE " + std::string(static_cast<std::size_t>(i % 300), 'n') + "\n";
  }
  return text;
}

TEST(RecordRuns, RunsReadOnWorkersGiveTheTreeOfOneRun) {
  const std::string text = LargeFile();
  const GedcomTree whole = ReadInRuns(text, kOneRun);
  // 30000 individuals and the seven repeated ones, each of which keeps a place of its own in the
  // tree.
  ASSERT_EQ(whole.size(), 30007U);
  // These checks make sure that the text really raises the warnings; without them the comparison
  // could pass with nothing to compare. The last holds because the text has no TRLR.
  ASSERT_GT(whole.warnings.Count(GedcomWarningKind::kInvalidBytes), 0U);
  ASSERT_GT(whole.warnings.Count(GedcomWarningKind::kDuplicateXref), 0U);
  ASSERT_GT(whole.warnings.Count(GedcomWarningKind::kSeveralBirthFamilies), 0U);
  ASSERT_GT(whole.warnings.Count(GedcomWarningKind::kMissingRecord), 0U);
  ASSERT_GT(whole.warnings.Count(GedcomWarningKind::kCutShort), 0U);
  for (const std::size_t run_lines : {std::size_t{7}, std::size_t{1000}, kGedcomRunLines}) {
    EXPECT_TRUE(SameTree(ReadInRuns(text, run_lines), whole)) << run_lines;
  }
  // Again with a trailer, so that a file that ends properly is compared too.
  EXPECT_TRUE(SameTree(ReadInRuns(text + "0 TRLR\n", kGedcomRunLines),
                       ReadInRuns(text + "0 TRLR\n", kOneRun)));
}

}  // namespace
}  // namespace tallyroot
