#pragma once

#include <cstdint>

#include "pedigree/line_count.h"
#include "pedigree/pedigree_figures.h"

namespace tallyroot {

// The totals of one walk as a census keeps them for a million people: the
// three decimals as whole millionths in place of their strings, so that a
// walk takes about a third of the room of its WalkTotals. Storing and
// taking back give the same totals.
struct StoredTotals {
  LineCount lines;
  std::int64_t ecg = 0;   // millionths
  std::int32_t pci4 = 0;  // both at most 1
  std::int32_t collapse = 0;
  std::int32_t different = 0;
  std::int32_t complete_generations = 0;
  std::int32_t brick_walls = 0;
  std::int32_t looping = 0;
  std::int32_t last_generation = 1;
  std::uint8_t ending = 0;  // a WalkEnding
  bool no_parents = false;
};

StoredTotals Store(const WalkTotals& totals);
WalkTotals Unstore(const StoredTotals& stored);

// Millionths of a decimal with six places as the walks write them
// ("12.345678"), and back.
std::int64_t Millionths(const std::string& decimal);
std::string SixPlaces(std::int64_t millionths);

}  // namespace tallyroot
