/*
 * Grows whole numbers by doubling and adding a bit, prints them in decimal and compares them; zero
 * is an empty limb list, and because no list has a leading zero limb, the longer list is the
 * larger number.
 */
#include "pedigree/big_natural.h"

#include <algorithm>

#include "pedigree/decimal_digits.h"

namespace tallyroot {
namespace {

constexpr int kLimbBits = 32;

}  // namespace

BigNatural::BigNatural(std::uint32_t value) {
  if (value != 0) limbs_.push_back(value);
}

BigNatural BigNatural::ParentPlace(unsigned bit) const {
  BigNatural place;
  place.limbs_.reserve(limbs_.size() + 1);
  std::uint32_t carry = bit;
  for (const std::uint32_t limb : limbs_) {
    // With bit 1 the limb 0x80000001 becomes 3 and carries 1 into a new top limb.
    place.limbs_.push_back((limb << 1U) | carry);
    carry = limb >> (kLimbBits - 1);
  }
  if (carry != 0) place.limbs_.push_back(carry);
  return place;
}

std::string BigNatural::Decimal() const { return DecimalDigits(limbs_); }

std::strong_ordering BigNatural::operator<=>(const BigNatural& other) const {
  if (limbs_.size() != other.limbs_.size()) return limbs_.size() <=> other.limbs_.size();
  return std::lexicographical_compare_three_way(limbs_.rbegin(), limbs_.rend(),
                                                other.limbs_.rbegin(), other.limbs_.rend());
}

}  // namespace tallyroot
