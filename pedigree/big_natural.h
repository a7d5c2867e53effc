#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyroot {

// A whole number of any size, for Sosa numbers: generation g holds numbers
// of g bits, far past 64 in a deep pedigree.
class BigNatural {
 public:
  BigNatural() = default;
  explicit BigNatural(std::uint32_t value);
  // 2 * this + bit, the Sosa number of a father (bit 0) or mother (bit 1).
  [[nodiscard]] BigNatural ParentPlace(unsigned bit) const;
  // The exact decimal digits.
  [[nodiscard]] std::string Decimal() const;
  std::strong_ordering operator<=>(const BigNatural& other) const;
  bool operator==(const BigNatural& other) const = default;

 private:
  std::vector<std::uint32_t> limbs_;  // least significant first, none of them a leading 0
};

}  // namespace tallyroot
