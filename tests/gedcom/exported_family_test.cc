#include <gtest/gtest.h>

#include <filesystem>

#include "gedcom/gedcom_reader.h"
#include "tests/gedcom/gedcom_test_read.h"
#include "tests/support/temp_folder.h"
#include "tools/gedcom_export.h"

namespace tallyroot {
namespace {

// The database's own cases read back from its export: a wife entered as the
// first spouse (father and mother by Sex), a spouse above the highest RIN
// (missing), a deleted individual (no parents followed, a mother by her
// place), an individual never described.
TEST(ExportedFamily, TheReaderFindsTheParentsTheCountFollows) {
  const testing::TempFolder folder;
  folder.Build(R"(
individual 1
  surname Ashdown
  sex M
  parents 1
individual 2
  surname Bramley
  sex F
  parents 2
individual 3
  surname Ashdown
  sex M
individual 4
  surname Huber
  sex D
  parents 3
individual 5
  surname Ashdown
  sex m
  parents 4
marriage 1 2 3
marriage 2 99 4
marriage 3 3 2
marriage 4 6 -2
header "     6"
)");
  const GedcomTree tree = ReadText(DatabaseAsGedcom(folder.path().string() + "/"));
  ASSERT_EQ(tree.size(), 6U);
  EXPECT_EQ(ParentsOf(tree, "I1"), "@I3@ @I2@");
  EXPECT_EQ(ParentsOf(tree, "I2"), "- @I4@");
  EXPECT_EQ(ParentsOf(tree, "I4"), "- -");
  EXPECT_EQ(ParentsOf(tree, "I5"), "@I6@ -");
  EXPECT_TRUE(tree.warnings.each.empty());
}

TEST(ExportedFamily, TheDemoFamilyReadsWithEveryoneInRinOrder) {
  const auto sample =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "sample";
  const GedcomTree tree = ReadGedcomFile((sample / "family.ged").string());
  ASSERT_EQ(tree.size(), 52U);
  for (std::uint32_t individual = 0; individual < tree.size(); ++individual) {
    EXPECT_EQ(tree.Xref(individual), "@I" + std::to_string(individual + 1) + "@");
  }
  EXPECT_EQ(tree.Name(0), "Ashdown, Lukas Peter");
  EXPECT_EQ(tree.Birth(0), "14 FEB 1961");
  EXPECT_EQ(tree.Name(2), "M\xC3\xBCller, Ingrid Marta");
  EXPECT_EQ(ParentsOf(tree, "I7"), "- -");  // Elsa B\xC3\xB6hm has no parents recorded
  EXPECT_TRUE(tree.warnings.each.empty());
}

}  // namespace
}  // namespace tallyroot
