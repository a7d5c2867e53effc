/*
 * Tests the database builder through its results: a description goes through TempFolder::Build
 * into the three files, which are then read with the program's own readers or compared byte for
 * byte. The readers take the folder with its closing backslash, while ReadBytes takes a host path
 * from File. One test works without files, turning record bytes into records and back, and the
 * last one feeds in descriptions that must be refused.
 */
#include "tools/database_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "database/name_dictionary.h"
#include "database/readers.h"
#include "dates/decode_date.h"
#include "tests/support/temp_folder.h"
#include "tools/record_bytes.h"

namespace tallyroot {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Gaps are part of the input: RIN 2, marriage 1 and the third birth place are left out, and each
// must come back as zero without shifting what follows it.
TEST(BuildDatabaseTest, DescriptionRoundTripsThroughTheReaders) {
  TempFolder folder;
  folder.Build(R"(# a small family
individual 1
  surname Müller
  given John | Henry | Paul
  title Dr
  sex M
  birth 5 MAR 1850 @ Leeds | Yorkshire |  | England
  christening ABT 10 FEB 1750/51
  death SEE NOTES
  burial bytes 7C FC 8E 09
  parents 2
individual 3   # RIN 2 is left out
  surname MüLLER
  given Anne
  sex F
  death BEF DEC 1900 @ leeds
marriage 2 3 -1
name Ångström Way
name Zed
)");
  const std::string db = folder.DatabaseFolder();
  EXPECT_EQ(ReadHighestRin(db), 3);
  // Byte 0 is skipped, as the number starts at byte 1: nine blanks and a 3. It is the highest RIN,
  // not the count of individuals described, which is two.
  EXPECT_EQ(ReadBytes(folder.File("INDIV2.DAT")).substr(1, 10), "         3");

  IndividualRecord john;
  ReadIndividual(db, 1, john);
  EXPECT_EQ(ReadNameText(db, john.surname_node), "M\x81ller");  // code page 437
  EXPECT_EQ(ReadNameText(db, john.given1_node), "John");
  EXPECT_EQ(ReadNameText(db, john.given2_node), "Henry");
  EXPECT_EQ(ReadNameText(db, john.given3_node), "Paul");
  EXPECT_EQ(ReadNameText(db, john.title_node), "Dr");
  EXPECT_EQ(john.sex, 'M');
  EXPECT_EQ(DecodeDate(john.birth_date), " 5 Mar 1850");
  EXPECT_EQ(ReadNameText(db, john.birth_place_nodes[0]), "Leeds");
  EXPECT_EQ(ReadNameText(db, john.birth_place_nodes[1]), "Yorkshire");
  EXPECT_EQ(john.birth_place_nodes[2], 0);
  EXPECT_EQ(ReadNameText(db, john.birth_place_nodes[3]), "England");
  EXPECT_EQ(DecodeDate(john.christening_date), "ABT  10 Feb 1750/ 1751");
  EXPECT_EQ(john.death_date, (PackedDate{0x00, 0x06, 0x82, 0x00}));
  EXPECT_EQ(john.burial_date, (PackedDate{0x7C, 0xFC, 0x8E, 0x09}));
  EXPECT_EQ(john.parents_marriage, 2);

  IndividualRecord gap;
  ReadIndividual(db, 2, gap);
  EXPECT_EQ(gap, IndividualRecord{});

  // Texts equal in capitals are one node, spelt as first given.
  IndividualRecord anne;
  ReadIndividual(db, 3, anne);
  EXPECT_EQ(anne.surname_node, john.surname_node);
  EXPECT_EQ(anne.death_place_nodes[0], john.birth_place_nodes[0]);
  EXPECT_EQ(DecodeDate(anne.death_date), "BEF Dec 1900");
  EXPECT_EQ(anne.parents_marriage, 0);

  MarriageRecord marriage;
  ReadMarriage(db, 2, marriage);
  EXPECT_EQ(marriage.spouse1_rin, 3);
  EXPECT_EQ(marriage.spouse2_rin, -1);
  // The same variable is read into again, so the zero record of marriage 1 must overwrite the
  // spouses 3 and -1 left from marriage 2.
  ReadMarriage(db, 1, marriage);
  EXPECT_EQ(marriage, MarriageRecord{});

  EXPECT_EQ(ReadNameText(db, 0), "");
  for (const char* text : {"john", "HENRY", "dr", "leeds", "ENGLAND", "Zed", "m\x81ller"}) {
    EXPECT_NE(SearchNameDictionary(db, text), 0) << text;
  }
  const std::string way = "\x8Fngstr\x94m Way";  // code page 437
  EXPECT_EQ(ReadNameText(db, SearchNameDictionary(db, "\x8FNGSTR\x94M WAY")), way);
}

TEST(BuildDatabaseTest, EmptyDescriptionGivesHeaderAndEmptyNodes) {
  TempFolder folder;
  folder.Build("");
  // The length 11 is given because the text starts with a zero byte, where a plain literal would
  // end. One zero, nine blanks and the digit 0, then 81 zeros, make one record of 92 bytes.
  EXPECT_EQ(ReadBytes(folder.File("INDIV2.DAT")),
            std::string("\0         0", 11) + std::string(81, '\0'));
  EXPECT_EQ(ReadBytes(folder.File("MARR2.DAT")), std::string(28, '\0'));
  EXPECT_EQ(ReadBytes(folder.File("NAME2.DAT")), std::string(21, '\0'));
}

// Every text, 17-character ones included (their terminator lies in the low
// byte of RightLink), can be found and read back whole, in a tree large
// enough that node numbers pass 256.
TEST(BuildDatabaseTest, DictionaryHoldsEveryTextUpToSeventeenCharacters) {
  TempFolder folder;
  std::vector<std::string> texts;
  std::string description;
  for (int k = 0; k < 600; ++k) {
    // 7 and 600 share no factor, so the 600 numbers all differ but arrive out of order: 0, 7, 14
    // and so on to 595, then 2. Every third text is filled up with x to 17 characters.
    std::string text = "T" + std::to_string(k * 7 % 600);
    if (k % 3 == 0) text.resize(17, 'x');
    texts.push_back(text);
    description += "name " + text + "\n";
  }
  folder.Build(description);
  const std::string db = folder.DatabaseFolder();
  EXPECT_EQ(ReadNameText(db, 1).empty(), false);  // node 1 is the root
  for (const std::string& text : texts) {
    const std::int16_t node = SearchNameDictionary(db, text);
    ASSERT_NE(node, 0) << text;
    EXPECT_EQ(ReadNameText(db, node), text);
  }
}

TEST(BuildDatabaseTest, RawBytesAndTruncationChangeTheBuiltFiles) {
  TempFolder folder;
  folder.Build(R"(
individual 1
  surname Smith
raw INDIV2.DAT 92 FF FF
raw MARR2.DAT 56 01 02
truncate NAME2.DAT 30
header "  12\x0034  "
)");
  IndividualRecord record;
  ReadIndividual(folder.DatabaseFolder(), 1, record);
  // Offset 92 is where RIN 1 starts, right after the header record, and its first two bytes are
  // the surname node. FF FF there reads as -1 in place of the node built for Smith.
  EXPECT_EQ(record.surname_node, -1);
  // The expected literal is split so that \0 followed by 34 is not read as the octal escape \034.
  // It has nine characters; the length 10 takes in its closing zero, which stands for the
  // builder's zero padding.
  EXPECT_EQ(ReadBytes(folder.File("INDIV2.DAT")).substr(1, 10), std::string("  12\0"
                                                                            "34  ",
                                                                            10));
  EXPECT_EQ(ReadBytes(folder.File("MARR2.DAT")), std::string(56, '\0') + "\x01\x02");
  EXPECT_EQ(std::filesystem::file_size(folder.File("NAME2.DAT")), 30u);
}

// Within a header's quotes a # is text and a backslash hides the next
// character; a double quote in a name quotes nothing.
TEST(BuildDatabaseTest, CommentsStartAtAHashOutsideAHeadersQuotes) {
  TempFolder folder;
  folder.Build(R"(header "1 #2\"3\\" # the header's own # and quotes
individual 1
  surname O"Brien # a comment after a quote in a name
)");
  // Seven characters remain once the escapes are resolved: 1, a blank, #, 2, a quote, 3 and a
  // backslash. Three zeros fill the field to ten.
  EXPECT_EQ(ReadBytes(folder.File("INDIV2.DAT")).substr(1, 10), std::string("1 #2\"3\\\0\0\0", 10));
  IndividualRecord record;
  ReadIndividual(folder.DatabaseFolder(), 1, record);
  EXPECT_EQ(ReadNameText(folder.DatabaseFolder(), record.surname_node), "O\"Brien");
}

TEST(BuildDatabaseTest, RecordBytesAreTheInverseOfTheParsers) {
  std::array<std::uint8_t, kIndividualRecordLength> individual{};
  // The bytes all differ, running from 255 down to 164, so a field that is lost or put at another
  // offset shows up.
  for (std::size_t k = 0; k < individual.size(); ++k)
    individual[k] = static_cast<std::uint8_t>(255 - k);
  EXPECT_EQ(IndividualBytes(ParseIndividual(individual.data())), individual);
  std::array<std::uint8_t, kMarriageRecordLength> marriage{};
  for (std::size_t k = 0; k < marriage.size(); ++k) marriage[k] = static_cast<std::uint8_t>(k * 9);
  EXPECT_EQ(MarriageBytes(ParseMarriage(marriage.data())), marriage);
}

struct Fault {
  std::string description;
  std::string message_start;
};

TEST(BuildDatabaseTest, FaultsNameTheirLine) {
  const Fault faults[] = {
      {"surname Smith", "line 1: "},  // no individual yet
      {"individual 1\n\n  colour red", "line 3: "},
      {"individual 0", "line 1: "},
      {"individual 1\nindividual 1", "line 2: "},
      {"individual 1\n  surname Smith\n  surname Jones", "line 3: "},
      {"individual 1\n  surname ABCDEFGHIJKLMNOPQR", "line 2: "},  // 18 characters
      {"individual 1\n  surname", "line 2: "},
      {"individual 1\n  given A | B | C | D", "line 2: "},
      {"individual 1\n  sex MF", "line 2: "},
      {"individual 1\n  birth 32 MAR 1850", "line 2: "},
      {"individual 1\n  birth 5 MAR 1850 @ A | B | C | D | E", "line 2: "},
      {"individual 1\n  death 5 MARCH 1850", "line 2: "},
      {"individual 1\n  burial bytes 00 00 00", "line 2: "},
      {"individual 1\n  parents 40000", "line 2: "},
      {"marriage 32767 1 2", "line 1: "},
      {"marriage 1 1", "line 1: "},
      {"name \xC3\x98rsted", "line 1: "},  // Ø has no code page 437 byte
      {"header \"12345678901\"", "line 1: "},
      {"header 1234", "line 1: "},
      {"raw PEOPLE.DAT 0 00", "line 1: "},
      {"raw NAME2.DAT 0 0G", "line 1: "},
      {"truncate NAME2.DAT -1", "line 1: "},
  };
  for (const Fault& fault : faults) {
    TempFolder folder;
    try {
      folder.Build(fault.description);
      ADD_FAILURE() << "accepted: " << fault.description;
    } catch (const std::invalid_argument& error) {
      // Searching backwards from position 0 can match only at the very start, so this checks for a
      // prefix.
      EXPECT_EQ(std::string(error.what()).rfind(fault.message_start, 0), 0u)
          << fault.description << " -> " << error.what();
    }
  }
}

}  // namespace
}  // namespace tallyroot
