/*
 * Builds one small database for each description in a temporary folder and checks whether
 * AncestryLoops finds a loop above individual 1. The yes and no cases together set the limits of
 * the search: a repeated ancestor alone is no loop, and a ring counts only if each link in it can
 * be followed.
 */
#include "pedigree/ancestry_loop.h"

#include <gtest/gtest.h>

#include "database/readers.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::TempFolder;

// The check follows parents exactly as the walk does: only what the walk
// would go round for ever is a loop.
TEST(AncestryLoops, FindsOnlyLoopsTheWalkWouldFollow) {
  const struct {
    const char* name;
    // A marriage line gives its number and then two spouses, with 0 for none, and a parents line
    // names the marriage a person comes from.
    const char* description;
    bool loops;
  } cases[] = {
      {"an ancestor reached along two lines", R"(
        individual 1
          parents 1
        marriage 1 2 3
        individual 2
          parents 2
        individual 3
          parents 2
        marriage 2 4 0
        individual 4)",
       false},
      {"the starting individual is his own father", R"(
        individual 1
          parents 1
        marriage 1 1 0)",
       true},
      {"a loop above the starting individual", R"(
        individual 1
          parents 1
        marriage 1 0 2
        individual 2
          parents 2
        marriage 2 3 0
        individual 3
          parents 3
        marriage 3 4 0
        individual 4
          parents 2)",
       true},
      {"a loop through a deleted individual", R"(
        individual 1
          parents 1
        marriage 1 2 0
        individual 2
          sex D
          parents 1)",
       false},
      {"a loop through a parent above HighestRin", R"(
        header "         2"
        individual 1
          parents 1
        marriage 1 2 0
        individual 2
          parents 2
        marriage 2 3 0
        individual 3
          parents 1)",
       false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Build(c.description);
    IndividualRecord individual;
    MarriageRecord marriage;
    const std::string database = folder.DatabaseFolder();
    // The highest RIN is read back from the database, so a header that sets 2 keeps individual 3
    // out although his record exists.
    EXPECT_EQ(AncestryLoops(database, ReadHighestRin(database), 1, individual, marriage), c.loops)
        << c.name;
  }
}

}  // namespace
}  // namespace tallyroot
