#include "pedigree/sparse_places.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tallyroot {
namespace {

// Enough people, and numbers far enough apart, that the table grows
// several times and its searches run past taken slots.
TEST(SparsePlaces, KeepsEveryPlaceAsItGrowsAndForgetsThemAllOnClearing) {
  SparsePlaces places;
  constexpr std::int32_t kPeople = 5000;
  const auto person = [](std::int32_t i) { return 1 + i * 977; };
  for (std::int32_t i = 0; i < kPeople; ++i) places[person(i)] = static_cast<std::uint32_t>(i + 1);
  for (std::int32_t i = 0; i < kPeople; ++i) {
    ASSERT_EQ(places[person(i)], static_cast<std::uint32_t>(i + 1)) << "person " << person(i);
  }
  places.Clear();
  for (std::int32_t i = 0; i < kPeople; ++i) ASSERT_EQ(places[person(i)], 0U);
  places.Clear();
  places[7] = 3;
  EXPECT_EQ(places[7], 3U);
  EXPECT_EQ(places[8], 0U);
}

}  // namespace
}  // namespace tallyroot
