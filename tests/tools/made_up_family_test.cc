#include "tools/made_up_family.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "database/readers.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

using testing::TempFolder;

TEST(MadeUpFamily, BuildsTheSameFamilyOfExactlySoManyPeopleEveryTime) {
  for (const std::int32_t people : {1, 2000, 32767}) {
    const std::string family = MadeUpFamily(people, 7);
    EXPECT_EQ(family, MadeUpFamily(people, 7)) << people;
    TempFolder temp;
    temp.Build(family);
    EXPECT_EQ(ReadHighestRin(temp.DatabaseFolder()), people);
  }
  EXPECT_NE(MadeUpFamily(2000, 7), MadeUpFamily(2000, 8));
  // A population small enough to die out in some generation still grows
  // to its size.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    EXPECT_EQ(MadeUpFamily(400, seed).find("individual 401\n"), std::string::npos);
    EXPECT_NE(MadeUpFamily(400, seed).find("individual 400\n"), std::string::npos) << seed;
  }
  EXPECT_THROW(MadeUpFamily(0, 7), std::invalid_argument);
  EXPECT_THROW(MadeUpFamily(32768, 7), std::invalid_argument);
}

}  // namespace
}  // namespace tallyroot
