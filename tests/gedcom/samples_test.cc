/*
 * Reads each sample file in the two version folders and checks how many individuals and families
 * it holds and that it raises no warning. Expected numbers come from a small table, and a file not
 * listed there must hold neither. A second test looks into the one sample that links a child to a
 * family.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "gedcom/gedcom_reader.h"

namespace tallyroot {
namespace {

// Found from the path of this source file, so the samples must still be there when the test runs.
const std::filesystem::path kSamples = std::filesystem::path(__FILE__).parent_path() / "samples";

// How many individuals and families each public sample holds; every other
// sample holds neither.
struct SampleCount {
  const char* name;
  std::uint32_t individuals;
  std::uint64_t families;
};
// Looked up by file name alone: a sample that is in both folders must give the same numbers in
// each.
constexpr SampleCount kCounts[] = {
    {"age-invalid.ged", 1, 0},     {"age-valid.ged", 1, 0},
    {"date-all.ged", 9, 0},        {"date-dual-invalid.ged", 1, 0},
    {"date-dual-valid.ged", 1, 0}, {"enum-ext.ged", 2, 0},
    {"obje-1.ged", 1, 0},          {"pedi-1.ged", 1, 1},
    {"rela_1.ged", 2, 0},          {"sour-1.ged", 1, 0},
};

TEST(Samples, EveryFileIsReadWithItsIndividualsAndFamilies) {
  int files = 0;
  for (const char* version : {"5", "7"}) {
    for (const auto& entry : std::filesystem::directory_iterator(kSamples / version)) {
      const std::string name = entry.path().filename().string();
      const GedcomTree tree = ReadGedcomFile(entry.path().string());
      // Zero stays the expectation for a file that is not in the table, so a new sample with
      // individuals needs a row there.
      std::uint32_t individuals = 0;
      std::uint64_t families = 0;
      for (const SampleCount& count : kCounts) {
        if (name == count.name) {
          individuals = count.individuals;
          families = count.families;
        }
      }
      EXPECT_EQ(tree.size(), individuals) << version << "/" << name;
      EXPECT_EQ(tree.families, families) << version << "/" << name;
      // Clean files: nothing to warn of.
      for (const GedcomWarning& warning : tree.warnings.each) {
        // Reports each warning with its text instead of a bare count, so a failure shows the line
        // and the cause.
        ADD_FAILURE() << version << "/" << name << ": " << DescribeWarning(warning);
      }
      ++files;
    }
  }
  // Counts both folders together, which catches a sample that went missing or was added without
  // being noticed.
  EXPECT_EQ(files, 51);
}

TEST(Samples, ThePedigreeSampleLinksItsChildToTheBirthFamily) {
  for (const char* version : {"5", "7"}) {
    // Both versions of the sample must give the same result.
    const GedcomTree tree = ReadGedcomFile((kSamples / version / "pedi-1.ged").string());
    ASSERT_EQ(tree.size(), 1U);
    EXPECT_EQ(tree.Xref(0), "@1@");
    // The child's link leads to a family that exists, yet both parents stay empty.
    EXPECT_EQ(tree.fathers[0], kNoIndividual);  // the family has no partners
    EXPECT_EQ(tree.mothers[0], kNoIndividual);
  }
}

}  // namespace
}  // namespace tallyroot
