/*
 * Feeds small GEDCOM texts to the reader and checks whom it takes as each child's father and
 * mother, and what it reports when links are broken or ambiguous. The table cases compare only the
 * parents found. The two tests after them also check warnings, whose line numbers count from the
 * first line of the text, so adding or moving a line there changes the expected values.
 */
#include <gtest/gtest.h>

#include "gedcom/gedcom_reader.h"
#include "tests/gedcom/gedcom_test_read.h"

namespace tallyroot {
namespace {

// Each case: records after the header, a child, and its father and mother.
struct ParentCase {
  const char* what;
  // Starts at level 0 and ends in a newline, because the trailer record is appended directly after
  // it.
  const char* records;
  // The lookup takes the cross-reference with or without its at signs; the "E" case uses the bare
  // form.
  const char* child;
  // Father first, then mother, with "-" for a missing one: "@W@ -" is a father without a mother.
  const char* parents;
};

// HUSB and WIFE give the roles unless a known sex speaks against them: a female HUSB beside a WIFE
// of no sex becomes the mother, but two females keep their roles. The family is the first FAMC
// whose PEDI is absent or says birth in any letter case. CHIL links count only for a child with no
// FAMC at all, and one parent marked Adopted is enough to pass that family over.
const ParentCase kParentCases[] = {
    {"HUSB father, WIFE mother", R"(0 @H@ INDI
1 SEX M
0 @W@ INDI
1 SEX F
0 @C@ INDI
1 FAMC @F@
0 @F@ FAM
1 HUSB @H@
1 WIFE @W@
1 CHIL @C@
)",
     "@C@", "@H@ @W@"},
    {"a female HUSB and a male WIFE change places by SEX", R"(0 @H@ INDI
1 SEX F
0 @W@ INDI
1 SEX m
0 @C@ INDI
1 FAMC @F@
0 @F@ FAM
1 HUSB @H@
1 WIFE @W@
)",
     "@C@", "@W@ @H@"},
    {"a same-sex couple keeps HUSB as father", R"(0 @H@ INDI
1 SEX F
0 @W@ INDI
1 SEX F
0 @C@ INDI
1 FAMC @F@
0 @F@ FAM
1 HUSB @H@
1 WIFE @W@
)",
     "@C@", "@H@ @W@"},
    {"SEX missing, X and lowercase: the roles decide, a known sex wins", R"(0 @H@ INDI
1 SEX X
0 @W@ INDI
0 @C@ INDI
1 FAMC @F@
0 @D@ INDI
1 FAMC @G@
0 @M@ INDI
1 SEX f
0 @F@ FAM
1 HUSB @H@
1 WIFE @W@
0 @G@ FAM
1 HUSB @M@
1 WIFE @W@
)",
     "@C@", "@H@ @W@"},
    {"a female HUSB beside a WIFE of no sex is the mother", R"(0 @M@ INDI
1 SEX f
0 @W@ INDI
0 @D@ INDI
1 FAMC @G@
0 @G@ FAM
1 HUSB @M@
1 WIFE @W@
)",
     "@D@", "@W@ @M@"},
    {"a single WIFE who is male is the father", R"(0 @W@ INDI
1 SEX M
0 @C@ INDI
1 FAMC @F@
0 @F@ FAM
1 WIFE @W@
)",
     "@C@", "@W@ -"},
    {"a single parent of no sex by its role", R"(0 @W@ INDI
0 @C@ INDI
1 FAMC @F@
0 @F@ FAM
1 WIFE @W@
)",
     "@C@", "- @W@"},
    {"the first birth FAMC: an adopted family before it is passed over", R"(0 @A@ INDI
0 @B@ INDI
0 @H@ INDI
0 @C@ INDI
1 FAMC @ADOPT@
2 PEDI adopted
1 FAMC @BIRTH@
2 PEDI Birth
0 @ADOPT@ FAM
1 HUSB @A@
1 WIFE @B@
1 CHIL @C@
0 @BIRTH@ FAM
1 HUSB @H@
)",
     "@C@", "@H@ -"},
    {"a FAMC without PEDI is a birth family; a second birth family is not used", R"(0 @H@ INDI
0 @J@ INDI
0 @C@ INDI
1 FAMC @F1@
1 FAMC @F2@
2 PEDI BIRTH
0 @F1@ FAM
1 HUSB @H@
0 @F2@ FAM
1 HUSB @J@
)",
     "@C@", "@H@ -"},
    {"only foster and sealing families: no parents", R"(0 @H@ INDI
0 @C@ INDI
1 FAMC @F@
2 PEDI foster
1 FAMC @G@
2 PEDI SEALING
0 @F@ FAM
1 HUSB @H@
0 @G@ FAM
1 HUSB @H@
)",
     "@C@", "- -"},
    {"no FAMC: the first family listing the child as a natural CHIL", R"(0 @A@ INDI
0 @H@ INDI
0 @W@ INDI
0 @C@ INDI
0 @STEP@ FAM
1 HUSB @A@
1 CHIL @C@
2 _FREL Adopted
2 _MREL Natural
0 @F@ FAM
1 HUSB @H@
1 WIFE @W@
1 CHIL @C@
2 _FREL Natural
2 _MREL natural
)",
     "@C@", "@H@ @W@"},
    {"a CHIL link does not count for a child with a FAMC of its own", R"(0 @A@ INDI
0 @C@ INDI
1 FAMC @G@
2 PEDI adopted
0 @F@ FAM
1 HUSB @A@
1 CHIL @C@
0 @G@ FAM
)",
     "@C@", "- -"},
    {"links to missing records and to @VOID@ are missing parents", R"(0 @W@ INDI
1 SEX F
0 @C@ INDI
1 FAMC @F@
0 @D@ INDI
1 FAMC @NOWHERE@
0 @F@ FAM
1 HUSB @GONE@
1 WIFE @W@
0 @G@ FAM
1 HUSB @VOID@
1 WIFE @W@
1 CHIL @E@
0 @E@ INDI
)",
     "@C@", "- @W@"},
    {"a child of a family whose HUSB is @VOID@", R"(0 @W@ INDI
1 SEX F
0 @G@ FAM
1 HUSB @VOID@
1 WIFE @W@
1 CHIL @E@
0 @E@ INDI
)",
     "E", "- @W@"},
    {"long cross-references, several spaces after the level, indented lines",
     "0 @I152733931767@ INDI\n1   SEX    M\n  0 @I152733931768@ INDI\n\t1 FAMC   @F152733931769@\n"
     "0 @F152733931769@ FAM\n1 HUSB @I152733931767@\n",
     "@I152733931768@", "@I152733931767@ -"},
    {"an individual who is its own father", R"(0 @C@ INDI
1 FAMC @F@
0 @F@ FAM
1 HUSB @C@
)",
     "@C@", "@C@ -"},
};

TEST(BirthParents, FollowTheRuleForEachCase) {
  for (const ParentCase& c : kParentCases) {
    const GedcomTree tree =
        ReadText(std::string("0 HEAD\n1 CHAR UTF-8\n") + c.records + "0 TRLR\n");
    // EXPECT lets the remaining cases run after a failure, and the description tells which one
    // failed.
    EXPECT_EQ(ParentsOf(tree, c.child), c.parents) << c.what;
  }
}

TEST(BirthParents, MissingRecordsAndSeveralBirthFamiliesAreWarnedWithTheirLines) {
  const GedcomTree tree = ReadText(R"(0 HEAD
0 @C@ INDI
1 FAMC @F1@
1 FAMC @F2@
1 FAMS @NOFAM@
0 @D@ INDI
0 @F1@ FAM
1 CHIL @D@
0 @F2@ FAM
1 HUSB @VOID@
1 CHIL @D@
1 CHIL @NOBODY@
0 TRLR
)");
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kMissingRecord), 2U);
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kSeveralBirthFamilies), 2U);
  std::vector<std::string> each;
  for (const GedcomWarning& warning : tree.warnings.each) each.push_back(DescribeWarning(warning));
  // The single warnings come in line order, the two kinds mixed.
  EXPECT_EQ(each, (std::vector<std::string>{
                      "line 4: @C@ has another birth family here; the first is used",
                      "line 5: a link to @NOFAM@, which is not in the file",
                      "line 11: @D@ has another birth family here; the first is used",
                      "line 12: a link to @NOBODY@, which is not in the file",
                  }));
  EXPECT_EQ(
      WarningSummary(tree.warnings),
      (std::vector<std::string>{
          "2 links to records not in the file, the first on line 5",
          "2 individuals with several birth families (the first is used), the first on line 4",
      }));
  EXPECT_EQ(ParentsOf(tree, "D"), "- -");  // F1 has no parents at all
}

TEST(BirthParents, ADuplicateXrefKeepsTheFirstRecord) {
  const GedcomTree tree = ReadText(R"(0 HEAD
0 @P@ INDI
1 NAME First /One/
0 @P@ INDI
1 NAME Second /Two/
0 @C@ INDI
1 FAMC @F@
0 @F@ FAM
1 HUSB @P@
0 TRLR
)");
  // The duplicate still takes a place: indexes 0 and 1 are the two @P@ records and 2 is @C@.
  ASSERT_EQ(tree.size(), 3U);
  EXPECT_EQ(tree.Name(1), "Two, Second");
  // Index 0 is the first @P@, a real individual here and not a mark for no father.
  EXPECT_EQ(tree.fathers[2], 0U);
  EXPECT_EQ(tree.warnings.Count(GedcomWarningKind::kDuplicateXref), 1U);
  EXPECT_EQ(tree.warnings.first_lines[static_cast<std::size_t>(GedcomWarningKind::kDuplicateXref)],
            4U);
}

}  // namespace
}  // namespace tallyroot
