#include "tools/made_up_family.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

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

// Births and deaths stay in the past however many generations there are.
TEST(MadeUpFamily, NoOneIsBornOrDiesAfterItWasMadeUp) {
  for (const std::int32_t people : {3, 2000, 32767}) {
    const std::string family = MadeUpFamily(people, 7);
    int latest_birth = 0;
    int latest_death = 0;
    std::istringstream lines(family);
    for (std::string line; std::getline(lines, line);) {
      // "  birth [ABT ][DAY MONTH ]YEAR @ PLACE"
      const std::size_t at = line.find(" @ ");
      if (at == std::string::npos) continue;
      const int year = std::stoi(line.substr(line.rfind(' ', at - 1) + 1));
      int& latest = line.starts_with("  birth") ? latest_birth : latest_death;
      latest = std::max(latest, year);
    }
    EXPECT_LE(latest_birth, 2020) << people;
    EXPECT_GE(latest_birth, 1990) << people;
    EXPECT_LE(latest_death, 2024) << people;
  }
}

}  // namespace
}  // namespace tallyroot
