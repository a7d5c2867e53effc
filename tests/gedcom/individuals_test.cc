/*
 * Checks what the reader makes of individual records: which name, birth date and sex it keeps, how
 * it joins continued values, and how it deals with damaged lines. Most tests pass a short text
 * through ReadText and look at the tree by individual number, which follows the order of the file.
 * Faults inside a file become warnings with a line number and reading goes on, while input that is
 * no GEDCOM file at all ends in one GedcomError. SurnameFirst is also tested by itself, since its
 * rules are easier to see without a file around them.
 */
#include <gtest/gtest.h>

#include "gedcom/gedcom_error.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/personal_name.h"
#include "tests/gedcom/gedcom_test_read.h"

namespace tallyroot {
namespace {

TEST(Individuals, ComeInTheFilesOrderWithXrefNameBirthAndSex) {
  const GedcomTree tree = ReadText(R"(0 HEAD
1 GEDC
2 VERS 5.5.1
0 @N1@ NOTE a note record between individuals
1 CONT with more text
0 @I2@ INDI
1 NAME Anna Maria /Ashdown/
2 GIVN Anna Maria
1 NAME Annie /Smith/
1 SEX f
1 BAPM
2 DATE 3 MAR 1900
1 BIRT
2 PLAC Dover
1 BIRT
2 DATE ABT 1 MAR 1900
1 BIRT
2 DATE 1901
0 @I1@ INDI
1 NAME /Ashdown/ Jr.
0 @S1@ SOUR
1 TITL A source
0 @I3@ INDI
0 TRLR
)");
  // The note and source records between the individuals take no number, so I2, I1 and I3 become 0,
  // 1 and 2.
  ASSERT_EQ(tree.size(), 3U);
  EXPECT_EQ(tree.Xref(0), "@I2@");
  // The first NAME counts; "Annie /Smith/" is a later one and is passed over.
  EXPECT_EQ(tree.Name(0), "Ashdown, Anna Maria");
  // The first BIRT has only a place, so the date comes from the second, and 1901 in the third no
  // longer changes it. The date under BAPM is not a birth date and must not be taken either.
  EXPECT_EQ(tree.Birth(0), "ABT 1 MAR 1900");
  // A small "f" is accepted and stored as a capital.
  EXPECT_EQ(tree.sexes[0], 'F');
  EXPECT_EQ(tree.Name(1), "Ashdown, Jr.");
  EXPECT_EQ(tree.Birth(1), "");
  // An individual without a SEX line gets 'U'.
  EXPECT_EQ(tree.sexes[1], 'U');
  EXPECT_EQ(tree.Xref(2), "@I3@");
  EXPECT_EQ(tree.Name(2), "");
  // An individual is found with or without the @ signs around the cross-reference.
  EXPECT_EQ(FindIndividual(tree, "@I1@"), 1U);
  EXPECT_EQ(FindIndividual(tree, "I1"), 1U);
  EXPECT_EQ(FindIndividual(tree, "i1"), std::nullopt);  // cross-references keep their case
  // N1 is in the file, but as a note, so it is no individual.
  EXPECT_EQ(FindIndividual(tree, "N1"), std::nullopt);
  EXPECT_EQ(tree.warnings.each.size(), 0U);
}

TEST(Individuals, NamesAreSurnameFirstWithoutSlashes) {
  // The text before and after the slashes joins into one given part with runs of spaces made
  // single: "John   Paul" and "Jr." become "John Paul Jr.". The comma appears only when both parts
  // hold something, and a missing closing slash lets the surname run to the end.
  const std::pair<const char*, const char*> cases[] = {
      {"John /Smith/", "Smith, John"},
      {"  John   Paul /Smith/  Jr. ", "Smith, John Paul Jr."},
      {"/Smith/", "Smith"},
      {"John", "John"},
      {"John //", "John"},
      {"John /van der Berg", "van der Berg, John"},
      {"", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(SurnameFirst(name), expected) << name;
}

TEST(Individuals, ConcPiecesJoinAsBytesEvenInsideACharacter) {
  // "Müller" with its ü (C3 BC) split between the NAME line and its CONC.
  const GedcomTree tree = ReadText(
      "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Hans /M\xC3\n2 CONC \xBCller/\n1 BIRT\n"
      "2 DATE 12 JAN\n3 CONC  1900\n0 TRLR\n");
  EXPECT_EQ(tree.Name(0), "M\xC3\xBCller, Hans");
  // One space after CONC separates tag and value, and the second belongs to the value. "12 JAN"
  // and " 1900" therefore join with a space between them.
  EXPECT_EQ(tree.Birth(0), "12 JAN 1900");
  // The bytes must be joined before they are checked: taken line by line, C3 and BC would each be
  // invalid.
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kInvalidBytes), 0U);
}

TEST(Individuals, ANameKeepsItsFirst4096Bytes) {
  std::string file = "0 HEAD\n0 @I1@ INDI\n1 NAME /" + std::string(3000, 's') + "/\n";
  // The CONC lines bring a million bytes, far more than a name may keep.
  for (int i = 0; i < 1000; ++i) file += "2 CONC " + std::string(1000, 'g') + "\n";
  file += "0 TRLR\n";
  const GedcomTree tree = ReadText(file);
  // The surname takes 3000 bytes and two more go to the slashes in the file, or to the comma and
  // space in the result. That leaves 4096 - 3002 = 1094 for the given name.
  EXPECT_EQ(tree.Name(0), std::string(3000, 's') + ", " + std::string(4096 - 3002, 'g'));
}

TEST(Individuals, OddLinesAreWarnedAndReadPast) {
  const GedcomTree tree = ReadText(
      "0 HEAD\n\n0 @I1@ INDI\n1 NOTE a note with a raw line break\nthat goes on here\n"
      "2nd line of it\n   \n1 NAME Ann /Lee/\n0 @I1@ FAM\n0 TRLR\n");
  EXPECT_EQ(tree.Name(0), "Lee, Ann");
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kLineWithoutLevel), 2U);
  EXPECT_EQ(
      tree.warnings.first_lines[static_cast<std::size_t>(GedcomWarningKind::kLineWithoutLevel)],
      5U);
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kDuplicateXref), 1U);
  // The family is counted although its cross-reference already belongs to an individual.
  EXPECT_EQ(tree.families, 1U);
}

TEST(Individuals, AFileCutShortIsReadAsFarAsItGoes) {
  const GedcomTree tree = ReadText("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Le");
  ASSERT_EQ(tree.size(), 1U);
  EXPECT_EQ(tree.Name(0), "Le, Ann");
  // The text ends without a TRLR record, and the warning names the last line that was reached.
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kCutShort), 1U);
  EXPECT_EQ(tree.warnings.first_lines[static_cast<std::size_t>(GedcomWarningKind::kCutShort)], 3U);
  // A TRLR without a line end is a whole file.
  EXPECT_EQ(ReadText("0 HEAD\n0 TRLR").warnings.each.size(), 0U);
}

TEST(Individuals, AVeryLongLineIsCutAndTheRestReadOn) {
  std::string file = "0 HEAD\n0 @I1@ INDI\n1 NOTE ";
  // Three MiB on a single line, more than the reader keeps of one.
  file.append(std::size_t{3} << 20, 'x');
  file += "\n1 NAME Ann /Lee/\n0 TRLR\n";
  const GedcomTree tree = ReadText(file);
  // The NAME line after the long one is read from its true beginning, so the cut-off rest was
  // skipped up to the line end.
  EXPECT_EQ(tree.Name(0), "Lee, Ann");
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kLongLine), 1U);
  EXPECT_EQ(tree.warnings.first_lines[static_cast<std::size_t>(GedcomWarningKind::kLongLine)], 3U);
}

// Each case: the start of a file, the line named, what is wrong.
struct NotGedcom {
  // A std::string, because some of the cases hold zero bytes.
  std::string bytes;
  std::uint64_t line;
  const char* problem;
};

TEST(Individuals, AFileThatIsNotGedcomIsOneErrorWithItsLine) {
  const char* binary = "not a GEDCOM file: it holds binary data, not text";
  const char* no_head = "not a GEDCOM file: it does not begin with the header line \"0 HEAD\"";
  const NotGedcom cases[] = {
      {"", 1, "not a GEDCOM file: it is empty"},
      {"\n\n  \n", 1, "not a GEDCOM file: it is empty"},
      {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), 1, binary},
      {std::string("\x05\0\0\0\x01\0Ashdown\0\0", 15), 1, binary},  // a record file
      {"Dear Anna,\n\nhere is our family tree.\n", 1, no_head},
      {"\n\n1 HEAD\n", 3, no_head},
      {"0 @H@ HEAD\n", 1, no_head},
  };
  for (const NotGedcom& c : cases) {
    try {
      ReadText(c.bytes);
      ADD_FAILURE() << "read " << c.bytes;
    } catch (const GedcomError& error) {
      EXPECT_EQ(error.file, "test.ged");
      EXPECT_EQ(error.line, c.line) << c.bytes;
      EXPECT_EQ(error.problem, c.problem) << c.bytes;
      // The message is built from the three fields as file:line: problem.
      EXPECT_EQ(std::string(error.what()), "test.ged:" + std::to_string(c.line) + ": " + c.problem);
    }
  }
}

}  // namespace
}  // namespace tallyroot
