/*
 * Checks how raw database bytes become values: the header's highest RIN, the layouts of records
 * and name nodes, and reads from files on disk. The parsing tests fill a buffer in memory and
 * compare fields, while the file tests have TempFolder build the files from a text description and
 * then read them back. A number n given to a record or name reader means record n + 1, so the edge
 * cases gather around -1, 0 and 32767. Failures are compared as error numbers through RaisedError,
 * where 0 means that nothing was raised.
 */
#include "database/readers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/raised_error.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::RaisedError;
using testing::ReadBytes;
using testing::TempFolder;

struct HeaderCase {
  std::string description;
  std::int32_t highest_rin;
};

TEST(ReadHighestRinTest, ConvertsBytesOneToTenOfTheHeader) {
  // Blanks are skipped wherever they stand, so 12 and 34 with a gap between them read as 1234. A
  // zero byte ends the number instead, which leaves 12, and a fraction is rounded, so 99.5 gives
  // 100.
  const HeaderCase cases[] = {
      {R"(header "      1234")", 1234},
      {R"(header "1234      ")", 1234},
      {R"(header "0000001234")", 1234},
      {R"(header " 12  34   ")", 1234},
      {R"(header "          ")", 0},
      {R"(header "")", 0},  // ten zero bytes
      {R"(header "12\x0034")", 12},
      {R"(header "  99.5    ")", 100},
      {"individual 7", 7},  // the builder's own header
      // A file shorter than 11 bytes: what exists of bytes 1-10.
      {"header \"   1234   \"\ntruncate INDIV2.DAT 6", 12},
      {"header \"   1234   \"\ntruncate INDIV2.DAT 1", 0},
      {"truncate INDIV2.DAT 0", 0},
  };
  for (const HeaderCase& header : cases) {
    TempFolder folder;
    folder.Build(header.description);
    EXPECT_EQ(ReadHighestRin(folder.DatabaseFolder()), header.highest_rin) << header.description;
    // A scan reads the whole of record 1, zero bytes past the end included.
    std::string record = ReadBytes(folder.File("INDIV2.DAT"));
    // This works both ways: a truncated file is padded with zero bytes, and a file of several
    // records, such as the one for individual 7, is cut to its first.
    record.resize(kIndividualRecordLength, '\0');
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.data());
    EXPECT_EQ(HighestRinFromHeader({bytes, record.size()}), header.highest_rin)
        << header.description;
  }
}

// Only the bytes of the span count, whatever lies beyond it in memory: a
// header cut before its number gives 0, one cut inside it what it holds.
TEST(ReadHighestRinTest, ReadsNothingPastTheSpanItIsGiven) {
  // The literal is split because a hex escape swallows any hex digits that follow it. Byte 0 is
  // 0x01, bytes 1 to 10 hold 0000001234, and the nines start at byte 11.
  const std::string header =
      "\x01"
      "0000001234"
      "9999999999";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(header.data());
  // A span of 8 covers bytes 1 to 7, 0000001, and gives 1. A span of 11 is the shortest that holds
  // the whole number, and at 21 the nines lie inside the span but still do not count.
  const struct {
    std::size_t span;
    std::int32_t highest_rin;
  } cases[] = {{0, 0}, {1, 0}, {2, 0}, {8, 1}, {11, 1234}, {21, 1234}};
  for (const auto& c : cases) {
    EXPECT_EQ(HighestRinFromHeader({bytes, c.span}), c.highest_rin) << c.span;
  }
}

// Reading has a side effect here: the call that returns 0 also leaves an empty INDIV2.DAT behind.
TEST(ReadHighestRinTest, MissingFileIsCreatedEmptyAndGivesZero) {
  TempFolder folder;
  EXPECT_EQ(ReadHighestRin(folder.DatabaseFolder()), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.File("INDIV2.DAT")));
  EXPECT_EQ(std::filesystem::file_size(folder.File("INDIV2.DAT")), 0u);
}

// Byte i of the buffer holds i + 1, so each field shows where it was taken.
std::array<std::uint8_t, kIndividualRecordLength> DistinctBytes() {
  std::array<std::uint8_t, kIndividualRecordLength> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
  return bytes;
}
// Low byte first: at offset 0 the bytes 1 and 2 give 1 + 256 * 2 = 513. The highest offset used,
// 90, gives 91 + 256 * 92 = 23643, which still fits a signed 16-bit word.
std::int16_t WordFrom(int offset) {
  return static_cast<std::int16_t>((offset + 1) + 256 * (offset + 2));
}
// With n = 4 and offset 11 the expected field is 12, 13, 14, 15.
template <std::size_t n>
std::array<std::uint8_t, n> BytesFrom(int offset) {
  std::array<std::uint8_t, n> field{};
  for (std::size_t k = 0; k < n; ++k) field[k] = static_cast<std::uint8_t>(offset + 1 + k);
  return field;
}
// Four words side by side take eight bytes, so places at offset 15 end at byte 22 and the next
// date starts at 23.
std::array<std::int16_t, 4> PlacesFrom(int offset) {
  return {WordFrom(offset), WordFrom(offset + 2), WordFrom(offset + 4), WordFrom(offset + 6)};
}

// The offsets run from 0 to 91 without a gap or an overlap, so a field read too wide, too narrow
// or one byte off gives a wrong value here.
TEST(ParseIndividualTest, TakesEveryFieldFromItsBytes) {
  const auto bytes = DistinctBytes();
  const IndividualRecord record = ParseIndividual(bytes.data());
  EXPECT_EQ(record.surname_node, WordFrom(0));
  EXPECT_EQ(record.given1_node, WordFrom(2));
  EXPECT_EQ(record.given2_node, WordFrom(4));
  EXPECT_EQ(record.given3_node, WordFrom(6));
  EXPECT_EQ(record.title_node, WordFrom(8));
  // A single byte at offset 10, which moves the birth date to offset 11 and leaves the place words
  // after it on odd offsets.
  EXPECT_EQ(record.sex, 11);
  EXPECT_EQ(record.birth_date, BytesFrom<4>(11));
  EXPECT_EQ(record.birth_place_nodes, PlacesFrom(15));
  EXPECT_EQ(record.christening_date, BytesFrom<4>(23));
  EXPECT_EQ(record.christening_place_nodes, PlacesFrom(27));
  EXPECT_EQ(record.death_date, BytesFrom<4>(35));
  EXPECT_EQ(record.death_place_nodes, PlacesFrom(39));
  EXPECT_EQ(record.burial_date, BytesFrom<4>(47));
  EXPECT_EQ(record.burial_place_nodes, PlacesFrom(51));
  EXPECT_EQ(record.carried_59, BytesFrom<3>(59));
  EXPECT_EQ(record.carried_62, WordFrom(62));
  EXPECT_EQ(record.carried_64, BytesFrom<3>(64));
  EXPECT_EQ(record.carried_67, WordFrom(67));
  EXPECT_EQ(record.carried_69, BytesFrom<3>(69));
  EXPECT_EQ(record.carried_72, WordFrom(72));
  EXPECT_EQ(record.carried_74, WordFrom(74));
  EXPECT_EQ(record.carried_76, WordFrom(76));
  EXPECT_EQ(record.parents_marriage, WordFrom(78));
  EXPECT_EQ(record.carried_80, BytesFrom<10>(80));
  EXPECT_EQ(record.carried_90, WordFrom(90));
}

// The buffer is the longer one made for individuals; the fields checked here cover bytes 0 to 27
// of it without a gap.
TEST(ParseMarriageTest, TakesEveryFieldFromItsBytes) {
  const auto bytes = DistinctBytes();
  const MarriageRecord record = ParseMarriage(bytes.data());
  EXPECT_EQ(record.spouse1_rin, WordFrom(0));
  EXPECT_EQ(record.spouse2_rin, WordFrom(2));
  EXPECT_EQ(record.carried_4, WordFrom(4));
  EXPECT_EQ(record.carried_6, BytesFrom<4>(6));
  EXPECT_EQ(record.carried_10, PlacesFrom(10));
  EXPECT_EQ(record.carried_18, BytesFrom<3>(18));
  const std::array<std::int16_t, 3> carried_21 = {WordFrom(21), WordFrom(23), WordFrom(25)};
  EXPECT_EQ(record.carried_21, carried_21);
  EXPECT_EQ(record.carried_27, 28);
}

TEST(ParseMarriageTest, WordsAreSignedLowByteFirst) {
  // The first pair is 0x2C + 256 * 0x01 = 44 + 256 = 300. The others take the sign from the top
  // bit of the second byte.
  const std::array<std::pair<std::array<std::uint8_t, 2>, std::int16_t>, 5> words = {{
      {{0x2C, 0x01}, 300},
      {{0xFF, 0xFF}, -1},
      {{0x00, 0x80}, -32768},
      {{0xFF, 0x7F}, 32767},
      {{0x00, 0x00}, 0},
  }};
  for (const auto& [word, value] : words) {
    std::array<std::uint8_t, kMarriageRecordLength> bytes{};
    bytes[0] = word[0];
    bytes[1] = word[1];
    EXPECT_EQ(ParseMarriage(bytes.data()).spouse1_rin, value);
  }
}

struct NodeCase {
  std::string bytes;  // the start of a 21-byte node, the rest zero
  std::string text;
};

TEST(NodeTextTest, RunsFromByteTwoToTheFirstZeroByte) {
  // The search for the zero byte runs on over the link in bytes 19 and 20. Seventeen letters end
  // at byte 19, eighteen spill into it and end at byte 20, and nineteen leave no zero byte, which
  // gives an empty text. The lengths are passed because the literals hold zero bytes themselves.
  const NodeCase cases[] = {
      {std::string("\x05\x00Smith\0Jones", 13), "Smith"},
      {std::string("\x05\x00\0Smith", 8), ""},  // byte 2 zero
      {std::string("\x05\x00"
                   "ABCDEFGHIJKLMNOPQ\0\x01",
                   21),
       "ABCDEFGHIJKLMNOPQ"},
      {std::string("\x05\x00"
                   "ABCDEFGHIJKLMNOPQR\0",
                   21),
       "ABCDEFGHIJKLMNOPQR"},
      {std::string("\x05\x00"
                   "ABCDEFGHIJKLMNOPQRS",
                   21),
       ""},  // no terminator at all
      {std::string("\x05\x00\x8E"
                   "NGEL\x01",
                   8),
       "\x8E"
       "NGEL\x01"},  // bytes as stored
  };
  for (const NodeCase& node : cases) {
    std::array<std::uint8_t, kNameNodeLength> bytes{};
    std::copy(node.bytes.begin(), node.bytes.end(), bytes.begin());
    EXPECT_EQ(NodeText(bytes.data()), node.text) << node.text;
  }
}

TEST(ReadersTest, ReadRecordsFromTheBuiltFiles) {
  TempFolder folder;
  folder.Build(R"(
individual 1
  surname Smith
  sex M
  birth 5 MAR 1850
  parents 1
individual 2
  surname Jones
marriage 1 2 3
raw NAME2.DAT 2 41 42
)");
  const std::string db = folder.DatabaseFolder();
  IndividualRecord individual;
  ReadIndividual(db, 1, individual);
  EXPECT_EQ(ReadNameText(db, individual.surname_node), "Smith");
  EXPECT_EQ(individual.sex, 'M');
  // The same four bytes that the date encoding tests expect for 5 MAR 1850.
  EXPECT_EQ(individual.birth_date, (PackedDate{0x73, 0xA1, 0x96, 0x00}));
  MarriageRecord marriage;
  // The marriage number comes from the individual just read, so this also checks that the link
  // between the two files holds.
  ReadMarriage(db, individual.parents_marriage, marriage);
  EXPECT_EQ(marriage.spouse1_rin, 2);
  EXPECT_EQ(marriage.spouse2_rin, 3);
  // A field holding 0 shows node 0, record 1, by the same text rule.
  EXPECT_EQ(ReadNameText(db, 0), "AB");
}

TEST(ReadersTest, RecordsPastTheEndReadAsZeros) {
  TempFolder folder;
  folder.Build("individual 1\n  surname Smith\n  parents 1\nmarriage 1 2 3\n");
  const std::string db = folder.DatabaseFolder();
  IndividualRecord individual;
  // Fills the record with real values first, so that the next read must clear them rather than
  // leave them standing.
  ReadIndividual(db, 1, individual);
  ReadIndividual(db, 2, individual);  // one above the highest RIN
  EXPECT_EQ(individual, IndividualRecord{});
  // RIN + 1 is 2147483648 here, too large for 32 signed bits, so the sum must be made in a wider
  // type to give zeros and not an error.
  ReadIndividual(db, 2147483647, individual);  // the largest RIN there is
  EXPECT_EQ(individual, IndividualRecord{});
  MarriageRecord marriage;
  ReadMarriage(db, 1, marriage);
  // Record 32767, the highest that a 16-bit record number can reach.
  ReadMarriage(db, 32766, marriage);
  EXPECT_EQ(marriage, MarriageRecord{});
  EXPECT_EQ(ReadNameText(db, 32766), "");
}

TEST(ReadersTest, MissingMarriageFileIsCreatedEmpty) {
  TempFolder folder;
  folder.Build("individual 1");
  folder.Remove("MARR2.DAT");
  MarriageRecord marriage;
  // A leftover value, so that equality with an empty record proves the read overwrote it.
  marriage.spouse1_rin = 9;
  ReadMarriage(folder.DatabaseFolder(), 1, marriage);
  EXPECT_EQ(marriage, MarriageRecord{});
  EXPECT_TRUE(std::filesystem::exists(folder.File("MARR2.DAT")));
  EXPECT_EQ(std::filesystem::file_size(folder.File("MARR2.DAT")), 0u);
}

// Number -1 leads to record 0, the first one refused. Marriage and node numbers are 16-bit, so
// 32767 + 1 wraps to -32768 and is refused too, unlike the largest RIN.
TEST(ReadersTest, RecordNumbersBelowOneAreErrorSixtyThree) {
  TempFolder folder;
  folder.Build("individual 1");
  const std::string db = folder.DatabaseFolder();
  IndividualRecord individual;
  MarriageRecord marriage;
  EXPECT_EQ(RaisedError([&] { ReadIndividual(db, -1, individual); }), 63);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
  // plain literal.
  EXPECT_EQ(RaisedError([&] { ReadIndividual(db, -2147483647 - 1, individual); }), 63);
  EXPECT_EQ(RaisedError([&] { ReadMarriage(db, 32767, marriage); }), 63);  // wraps
  EXPECT_EQ(RaisedError([&] { ReadMarriage(db, -1, marriage); }), 63);
  EXPECT_EQ(RaisedError([&] { ReadNameText(db, -1); }), 63);
  EXPECT_EQ(RaisedError([&] { ReadNameText(db, 32767); }), 63);
  EXPECT_EQ(RaisedError([&] { ReadNameText(db, -32768); }), 63);
  // RIN 0 is the header record; marriage 0 and node 0 are record 1.
  EXPECT_EQ(RaisedError([&] { ReadIndividual(db, 0, individual); }), 0);
  EXPECT_EQ(RaisedError([&] { ReadMarriage(db, 0, marriage); }), 0);
}

// A missing file is created, but a missing folder is not: the readers raise 76 instead.
TEST(ReadersTest, MissingFolderIsErrorSeventySix) {
  TempFolder folder;
  const std::string missing = folder.DatabaseFolder() + "NOWHERE\\";
  IndividualRecord individual;
  MarriageRecord marriage;
  EXPECT_EQ(RaisedError([&] { ReadHighestRin(missing); }), 76);
  EXPECT_EQ(RaisedError([&] { ReadIndividual(missing, 1, individual); }), 76);
  // The file is opened before the record number is looked at.
  EXPECT_EQ(RaisedError([&] { ReadMarriage(missing, 32767, marriage); }), 76);
  EXPECT_EQ(RaisedError([&] { ReadNameText(missing, 1); }), 76);
}

}  // namespace
}  // namespace tallyroot
