#include "tools/gedcom_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// The cases where a database's lines of descent are not what its records
// seem to say: a deleted individual (counted, its parents never followed), a
// spouse above the highest RIN (missing), a wife entered as the first spouse
// (the count tells them apart by Sex, and so does a GEDCOM reader), an
// individual never described (an empty record: counted, no parents), a
// status word where a date stands.
TEST(DatabaseAsGedcom, WritesTheLinesOfDescentTheCountFollows) {
  TempFolder folder;
  folder.Build(R"(
individual 1
  surname Ashdown
  given Lukas | Peter
  sex M
  birth ABT 5 MAR 1961
  parents 1
individual 2
  surname Bramley
  given Clara
  sex F
  birth 10 FEB 1750/51
  parents 2
individual 3
  surname Ashdown
  given Walter
  sex M
  birth SEE NOTES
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
  EXPECT_EQ(DatabaseAsGedcom(folder.path().string() + "/"), R"(0 HEAD
1 SOUR TALLYROOT
1 GEDC
2 VERS 5.5.1
2 FORM LINEAGE-LINKED
1 CHAR UTF-8
0 @I1@ INDI
1 NAME Lukas Peter /Ashdown/
1 SEX M
1 BIRT
2 DATE ABT 5 MAR 1961
1 FAMC @F1@
0 @I2@ INDI
1 NAME Clara /Bramley/
1 SEX F
1 BIRT
2 DATE 10 FEB 1750/51
1 FAMC @F2@
0 @I3@ INDI
1 NAME Walter /Ashdown/
1 SEX M
1 BIRT
2 DATE (SEE NOTES)
0 @I4@ INDI
1 NAME /Huber/
1 SEX U
0 @I5@ INDI
1 NAME /Ashdown/
1 SEX U
1 FAMC @F4@
0 @I6@ INDI
1 NAME //
1 SEX U
0 @F1@ FAM
1 HUSB @I2@
1 WIFE @I3@
1 CHIL @I1@
0 @F2@ FAM
1 WIFE @I4@
1 CHIL @I2@
0 @F4@ FAM
1 HUSB @I6@
1 CHIL @I5@
0 TRLR
)");
}

// The demo family's GEDCOM file is what the export makes of its database.
TEST(DatabaseAsGedcom, SampleFileIsTheSampleDatabase) {
  const std::filesystem::path sample =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "sample";
  EXPECT_EQ(DatabaseAsGedcom(sample.string() + "/"), ReadBytes((sample / "family.ged").string()));
}

}  // namespace
}  // namespace tallyroot
