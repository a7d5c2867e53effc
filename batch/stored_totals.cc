/*
 * Packs the totals of a walk into a smaller record and unpacks them again, turning decimal strings
 * into whole millionths and back. Store and Unstore copy field by field, so a new total has to be
 * added to both. A decimal in another form, or a ratio above 1, ends in a std::logic_error instead
 * of a wrong number.
 */
#include "batch/stored_totals.h"

#include <limits>
#include <stdexcept>

namespace tallyroot {

std::int64_t Millionths(const std::string& decimal) {
  // A walk writes its decimals itself, never from a file: another form is
  // a fault of the program.
  constexpr std::size_t kPlaces = 6;
  const std::size_t point = decimal.find('.');
  // "12.345678" has 9 characters and its point at 2, which leaves 9 - 2 - 1 = 6 places. A missing
  // point is tested first, since the subtraction means nothing without one.
  if (point == std::string::npos || point == 0 || decimal.size() - point - 1 != kPlaces) {
    throw std::logic_error("not a decimal with six places: " + decimal);
  }
  std::int64_t value = 0;
  for (std::size_t i = 0; i < decimal.size(); ++i) {
    if (i == point) continue;
    const char digit = decimal[i];
    // The limit is checked before the multiplication: up to it, ten times the value plus a digit
    // of 9 still fits 64 bits.
    if (digit < '0' || digit > '9' || value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) {
      throw std::logic_error("not a decimal with six places: " + decimal);
    }
    value = value * 10 + (digit - '0');
  }
  return value;
}

std::string SixPlaces(std::int64_t millionths) {
  std::string fraction = std::to_string(millionths % 1'000'000);
  // Puts back the leading zeros that to_string drops: 12000045 leaves 45, which becomes "000045"
  // and gives "12.000045". Expects a value of zero or more, as Millionths returns.
  fraction.insert(0, 6 - fraction.size(), '0');
  return std::to_string(millionths / 1'000'000) + "." + fraction;
}

namespace {

// A ratio's millionths, which 32 bits hold.
std::int32_t AtMostOne(const std::string& decimal) {
  const std::int64_t millionths = Millionths(decimal);
  // Checked before the cast, which could otherwise change a large value unnoticed.
  if (millionths > 1'000'000) throw std::logic_error("a ratio above 1: " + decimal);
  return static_cast<std::int32_t>(millionths);
}

}  // namespace

StoredTotals Store(const WalkTotals& totals) {
  StoredTotals stored;
  stored.lines = totals.lines;
  stored.ecg = Millionths(totals.ecg);
  stored.pci4 = AtMostOne(totals.pci4);
  stored.collapse = AtMostOne(totals.collapse);
  stored.different = totals.different;
  stored.complete_generations = totals.complete_generations;
  stored.brick_walls = totals.brick_walls;
  stored.looping = totals.looping;
  stored.last_generation = totals.last_generation;
  // Kept in one byte and cast back by Unstore, so the values of WalkEnding must stay within 0 to
  // 255.
  stored.ending = static_cast<std::uint8_t>(totals.ending);
  stored.no_parents = totals.no_parents;
  return stored;
}

WalkTotals Unstore(const StoredTotals& stored) {
  WalkTotals totals;
  totals.lines = stored.lines;
  totals.ecg = SixPlaces(stored.ecg);
  totals.pci4 = SixPlaces(stored.pci4);
  totals.collapse = SixPlaces(stored.collapse);
  totals.different = stored.different;
  totals.complete_generations = stored.complete_generations;
  totals.brick_walls = stored.brick_walls;
  totals.looping = stored.looping;
  totals.last_generation = stored.last_generation;
  totals.ending = static_cast<WalkEnding>(stored.ending);
  totals.no_parents = stored.no_parents;
  return totals;
}

}  // namespace tallyroot
