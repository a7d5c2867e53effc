/*
 * Builds made-up GEDCOM files in memory, reads them back with the GEDCOM reader and checks the
 * tree that comes out. MadeUp turns the writer's stream output into a string, and Read parses such
 * a string, so each test is a round trip through writer and reader. One test covers repeatability,
 * size and dates; the other checks that the character set and the number of notes leave the tree
 * unchanged.
 */
#include "tools/made_up_gedcom.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "gedcom/gedcom_reader.h"
#include "platform/byte_stream.h"

namespace tallyroot {
namespace {

std::string MadeUp(std::int32_t people, MadeUpSet set, int notes, std::uint32_t seed = 7) {
  std::ostringstream out;
  WriteMadeUpGedcom(people, seed, set, notes, out);
  return out.str();
}

GedcomTree Read(const std::string& file) {
  const auto stream = MemoryStream(file);
  return ReadGedcom(*stream, "made-up.ged");
}

TEST(MadeUpGedcom, WritesTheSameCleanFileOfSoManyPeopleEveryTime) {
  const std::string file = MadeUp(5000, MadeUpSet::kUtf8, 1);
  EXPECT_EQ(file, MadeUp(5000, MadeUpSet::kUtf8, 1));
  EXPECT_NE(file, MadeUp(5000, MadeUpSet::kUtf8, 1, 8));
  const GedcomTree tree = Read(file);
  ASSERT_EQ(tree.size(), 5000U);
  // The writer numbers individuals from 1 and writes number 1 first, so index 0 of the tree is
  // @I1@.
  EXPECT_EQ(tree.Xref(0), "@I1@");
  EXPECT_GT(tree.families, 1000U);
  EXPECT_TRUE(tree.warnings.each.empty());
  std::uint32_t with_parents = 0;
  for (std::uint32_t individual = 0; individual < tree.size(); ++individual) {
    if (tree.fathers[individual] != kNoIndividual || tree.mothers[individual] != kNoIndividual) {
      ++with_parents;
    }
    // Births before today: no year past 2020.
    const std::string_view birth = tree.Birth(individual);
    // About one birth in ten is left out and gives an empty text; the size check keeps the
    // subtraction below from wrapping. Dates end in a four-digit year, so comparing as text orders
    // them as numbers would.
    if (birth.size() >= 4) {
      EXPECT_LE(birth.substr(birth.size() - 4), "2020") << birth;
    }
  }
  EXPECT_GT(with_parents, 2500U);
  EXPECT_THROW(MadeUp(0, MadeUpSet::kUtf8, 1), std::invalid_argument);
}

TEST(MadeUpGedcom, AnselAndUtf8GiveTheSameTreeAndNotesOnlyMakeTheFileLonger) {
  const GedcomTree utf8 = Read(MadeUp(3000, MadeUpSet::kUtf8, 1));
  const GedcomTree ansel = Read(MadeUp(3000, MadeUpSet::kAnsel, 1));
  const std::string many_notes = MadeUp(3000, MadeUpSet::kUtf8, 4);
  EXPECT_GT(many_notes.size(), MadeUp(3000, MadeUpSet::kUtf8, 0).size() * 3);
  const GedcomTree noted = Read(many_notes);
  EXPECT_EQ(ansel.character_set, CharacterSet::kAnsel);
  EXPECT_NE(utf8.text.find("\xC3\xBC"), std::string::npos);  // accented names are there
  for (const GedcomTree* other : {&ansel, &noted}) {
    // Compared whole: a difference would print every name.
    EXPECT_TRUE(other->text == utf8.text);
    // Parents are compared by index, which works because the files list the same people in the
    // same order.
    EXPECT_TRUE(other->fathers == utf8.fathers);
    EXPECT_TRUE(other->mothers == utf8.mothers);
    EXPECT_TRUE(other->warnings.each.empty());
  }
}

}  // namespace
}  // namespace tallyroot
