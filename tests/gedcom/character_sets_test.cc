/*
 * Writes small family files in several encodings and checks that the reader turns their names into
 * UTF-8. FileIn and Utf16 build the bytes, ReadText hands them to the reader from memory, and the
 * tests look at the tree that comes back: the name, the detected set and the warnings. Invalid
 * input is expected to be counted and replaced, not to stop the reading. The last test leaves
 * encodings aside and checks line ends, because line numbers in warnings depend on them.
 */
#include <gtest/gtest.h>

#include "gedcom/gedcom_reader.h"
#include "tests/gedcom/gedcom_test_read.h"

namespace tallyroot {
namespace {

// A file in one character set with one individual named `name`.
std::string FileIn(const std::string& char_line, const std::string& name) {
  // `char_line` must bring its own line feed, so that an empty string leaves the CHAR line out
  // altogether. The individual stands alone in the file and so has number 0 in the tree.
  return "0 HEAD\n" + char_line + "0 @I1@ INDI\n1 NAME " + name + "\n0 TRLR\n";
}

// UTF-16 of an ASCII or Latin-1 text, in either order.
std::string Utf16(std::string_view text, bool big_endian) {
  // Each input byte becomes one 16-bit unit with a high byte of zero. That is right up to U+00FF
  // only: UTF-8 text passed in would have each of its bytes turned into a character of its own.
  std::string bytes;
  for (const char c : text) {
    const char low = c;
    const char high = '\0';
    // "A" becomes 00 41 in big-endian order and 41 00 in little-endian order.
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

// One row of the table: the bytes to read and what the tree must hold afterwards. The file is a
// std::string because the UTF-16 rows contain zero bytes, which would end a C string.
struct SetCase {
  const char* what;
  std::string file;
  const char* name;       // in UTF-8
  std::uint64_t invalid;  // bytes invalid in the set
  CharacterSet set;
};

TEST(CharacterSets, EachSetBecomesUtf8) {
  // Some literals are broken in two because a hex escape takes in each hex digit that follows:
  // "\xE2" and "Ey" written together would be read as the escape \xE2E. In the first ANSEL row, E8
  // before "u" gives ü (C3 BC), E2 before "E" gives É (C3 89), and A5 is the letter Æ (C3 86).
  // Each invalid byte becomes U+FFFD, which is EF BF BD in UTF-8.
  const SetCase cases[] = {
      {"UTF-8", FileIn("1 CHAR UTF-8\n", "J\xC3\xBCrgen /\xC3\x86sir/"),
       "\xC3\x86sir, J\xC3\xBCrgen", 0, CharacterSet::kUtf8},
      {"UTF-8 with a mark, CHAR ignored",
       "\xEF\xBB\xBF" + FileIn("1 CHAR ANSEL\n", "J\xC3\xBCrgen"), "J\xC3\xBCrgen", 0,
       CharacterSet::kUtf8},
      {"no CHAR is UTF-8", FileIn("", "J\xC3\xBCrgen"), "J\xC3\xBCrgen", 0, CharacterSet::kUtf8},
      {"an invalid UTF-8 byte", FileIn("1 CHAR UTF-8\n", "J\xFCrgen"), "J\xEF\xBF\xBDrgen", 1,
       CharacterSet::kUtf8},
      {"ANSEL: marks before their letter, composed",
       FileIn("1 CHAR ANSEL\n",
              "J\xE8urgen /\xE2"
              "Ey\xA5/"),
       "\xC3\x89y\xC3\x86, J\xC3\xBCrgen", 0, CharacterSet::kAnsel},
      {"ANSEL: two marks on one letter", FileIn("1 CHAR ansel\n", "\xE3\xF2o"), "\xE1\xBB\x99", 0,
       CharacterSet::kAnsel},
      {"ANSEL: an unassigned byte",
       FileIn("1 CHAR ANSEL\n",
              "A\x85"
              "B"),
       "A\xEF\xBF\xBD"
       "B",
       1, CharacterSet::kAnsel},
      {"ANSI is Windows-1252", FileIn("1 CHAR ANSI\n", "J\xFCrgen \x80"),
       "J\xC3\xBCrgen \xE2\x82\xAC", 0, CharacterSet::kWindows1252},
      {"Windows-1252: an unassigned byte",
       FileIn("1 CHAR ANSI\n",
              "A\x81"
              "B"),
       "A\xEF\xBF\xBD"
       "B",
       1, CharacterSet::kWindows1252},
      {"IBMPC is code page 437",
       FileIn("1 CHAR IBMPC\n",
              "J\x81rgen /\x9A"
              "ber/"),
       "\xC3\x9C"
       "ber, J\xC3\xBCrgen",
       0, CharacterSet::kCp437},
      {"ASCII: a byte beyond it", FileIn("1 CHAR ASCII\n", "J\xFCrgen"), "J\xEF\xBF\xBDrgen", 1,
       CharacterSet::kAscii},
      {"UTF-16 little-endian with its mark",
       "\xFF\xFE" + Utf16(FileIn("1 CHAR UNICODE\n", "Ann"), false), "Ann", 0, CharacterSet::kUtf8},
      {"UTF-16 big-endian without a mark", Utf16(FileIn("1 CHAR UNICODE\n", "Ann"), true), "Ann", 0,
       CharacterSet::kUtf8},
  };
  for (const SetCase& c : cases) {
    const GedcomTree tree = ReadText(c.file);
    // The lookups below need individual 0, so a tree of another size ends the test here. `what`
    // tells which row failed.
    ASSERT_EQ(tree.size(), 1U) << c.what;
    EXPECT_EQ(tree.Name(0), c.name) << c.what;
    // Counts invalid bytes, and a row that expects 0 also proves that no valid byte was taken for
    // a bad one.
    EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kInvalidBytes), c.invalid) << c.what;
    EXPECT_EQ(tree.character_set, c.set) << c.what;
  }
}

TEST(CharacterSets, UnknownSetIsWarnedAndReadAsUtf8) {
  const GedcomTree tree = ReadText(FileIn("1 CHAR MACINTOSH\n", "J\xC3\xBCrgen"));
  EXPECT_EQ(tree.Name(0), "J\xC3\xBCrgen");
  // The unknown name must be the sole complaint: the two bytes of ü are valid in UTF-8, the set
  // that is used in its place.
  ASSERT_EQ(tree.warnings.each.size(), 1U);
  EXPECT_EQ(DescribeWarning(tree.warnings.each[0]),
            "line 2: unknown character set \"MACINTOSH\", read as UTF-8");
}

TEST(CharacterSets, InvalidBytesAreCountedWhereTheyStand) {
  // A note's bad bytes count too, and a character cut at a line's end with no
  // CONC to finish it.
  const GedcomTree tree = ReadText(
      "0 HEAD\n1 CHAR UTF-8\n0 @N@ NOTE bad \xFF\xFE here\n1 CONT cut \xE2\x82\n"
      "1 CONC \xAC whole\n0 @I1@ INDI\n1 NAME cut \xC3\n1 SEX M\n0 TRLR\n");
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kInvalidBytes), 3U);
  std::vector<std::string> each;
  for (const GedcomWarning& warning : tree.warnings.each) each.push_back(DescribeWarning(warning));
  // Bad bytes on one line share one warning that carries their number, so three bytes make two
  // warnings. The line named is the one where the bytes stand, not the one where the record
  // begins.
  EXPECT_EQ(each, (std::vector<std::string>{
                      "line 3: 2 bytes invalid in the file's character set",
                      "line 7: 1 byte invalid in the file's character set",
                  }));
  // The unfinished character is replaced in the name, not dropped.
  EXPECT_EQ(tree.Name(0), "cut \xEF\xBF\xBD");
}

TEST(CharacterSets, UnpairedUtf16IsInvalid) {
  // FE FF is the big-endian mark, so the units that follow must be written high byte first.
  std::string file = "\xFE\xFF" + Utf16("0 HEAD\n0 @I1@ INDI\n1 NAME A", true);
  // The length is given because the second byte is zero and would otherwise end the string after
  // D8.
  file += std::string("\xD8\x00", 2);  // a high surrogate with no low one
  file += Utf16("B\n0 TRLR\n", true);
  const GedcomTree tree = ReadText(file);
  // The unit after the surrogate is 00 42, an ordinary "B". It must survive: only the lone
  // surrogate is replaced.
  EXPECT_EQ(tree.Name(0),
            "A\xEF\xBF\xBD"
            "B");
  // The lone surrogate counts once, though it takes two bytes in the file.
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kInvalidBytes), 1U);
}

// The same file with every kind of line end.
TEST(CharacterSets, EveryLineEndKindGivesTheSameLines) {
  const std::string lines[] = {"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/",
                               "1 BIRT", "2 DATE 1900", "0 TRLR"};
  const char* ends[] = {"\n", "\r\n", "\r"};
  // Mixes 0 to 2 use one kind of end throughout. Mix 3 goes round the three kinds, so the six
  // lines end in LF, CRLF, CR, LF, CRLF, CR.
  for (int mix = 0; mix < 4; ++mix) {
    std::string file;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
      file += lines[i];
      file += mix < 3 ? ends[mix] : ends[i % 3];  // mix 3: all three in one file
    }
    const GedcomTree tree = ReadText(file);
    ASSERT_EQ(tree.size(), 1U) << mix;
    EXPECT_EQ(tree.Name(0), "Lee, Ann") << mix;
    EXPECT_EQ(tree.Birth(0), "1900") << mix;
    EXPECT_EQ(tree.warnings.each.size(), 0U) << mix;
  }
  // Line numbers count each end once, whichever it is.
  const GedcomTree tree = ReadText("0 HEAD\r\n0 @I1@ INDI\r1 FAMC @X@\n0 TRLR\r\n");
  // The one warning comes from FAMC naming @X@, a record the file does not hold.
  ASSERT_EQ(tree.warnings.each.size(), 1U);
  EXPECT_EQ(tree.warnings.each[0].line, 3U);
}

}  // namespace
}  // namespace tallyroot
