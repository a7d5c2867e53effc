#include "pedigree/gedcom_pedigree_source.h"

#include <gtest/gtest.h>

#include "pedigree/walk_pedigree.h"
#include "tests/gedcom/gedcom_test_read.h"

namespace tallyroot {
namespace {

// @I1@'s parents are a couple entered wife first (@I3@ is HUSB but F), and
// @I2@ has one parent, a woman entered as HUSB; @I5@ is also the mother of
// @I3@, so she is reached twice.
constexpr char kFamily[] =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Ann /Low/\n1 SEX F\n1 FAMC @F1@\n"
    "0 @I2@ INDI\n1 SEX M\n1 FAMC @F2@\n"
    "0 @I3@ INDI\n1 SEX F\n1 FAMC @F3@\n"
    "0 @I4@ INDI\n1 SEX F\n"
    "0 @I5@ INDI\n1 SEX F\n"
    "0 @F1@ FAM\n1 HUSB @I3@\n1 WIFE @I2@\n1 CHIL @I1@\n"
    "0 @F2@ FAM\n1 HUSB @I5@\n1 CHIL @I2@\n"
    "0 @F3@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n1 CHIL @I3@\n"
    "0 TRLR\n";

TEST(GedcomPedigreeSource, GivesTheTreesParentsAsPersonNumbersWithSexes) {
  const GedcomTree tree = ReadText(kFamily);
  GedcomPedigreeSource source(tree);
  // Individual i is person i + 1; the father by SEX, the lone mother by hers.
  EXPECT_EQ(source.ParentsOf(1), (Parents{2, 3}));
  EXPECT_EQ(source.ParentsOf(2), (Parents{0, 5}));
  EXPECT_EQ(source.ParentsOf(5), (Parents{}));
  EXPECT_EQ(source.Sex(2), 'M');
  EXPECT_EQ(source.Sex(3), 'F');
  // Numbers outside the file name no one.
  EXPECT_EQ(source.ParentsOf(0), (Parents{}));
  EXPECT_EQ(source.ParentsOf(6), (Parents{}));
  EXPECT_EQ(source.Sex(6), 'U');
}

TEST(GedcomPedigreeSource, WalksWithTheEngineKeepingFatherAndMother) {
  const GedcomTree tree = ReadText(kFamily);
  GedcomPedigreeSource source(tree);
  PedigreeTables tables(static_cast<std::int32_t>(tree.size()));
  PedigreeFigures figures;
  WalkPedigree(source, 1, static_cast<std::int32_t>(tree.size()), PedigreeOptions{}, tables,
               figures);
  ASSERT_EQ(figures.generations.size(), 2u);
  EXPECT_EQ(figures.generations[0].lines, 2);
  EXPECT_EQ(figures.generations[0].father_side, 1);
  // The father's lone mother and the mother's two parents, @I5@ in both halves.
  EXPECT_EQ(figures.generations[1].lines, 3);
  EXPECT_EQ(figures.generations[1].different, 2);
  EXPECT_EQ(figures.generations[1].father_side, 1);
  EXPECT_EQ(figures.generations[1].missing_parents, 1);
  EXPECT_EQ(figures.totals.lines, 5);
  EXPECT_EQ(figures.totals.different, 4);
}

}  // namespace
}  // namespace tallyroot
