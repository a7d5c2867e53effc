#include "pedigree/big_natural.h"

#include <algorithm>

namespace tallyroot {
namespace {

constexpr int kLimbBits = 32;
constexpr std::uint32_t kDecimalChunk = 1'000'000'000;
constexpr int kChunkDigits = 9;

// Digits of little-endian 32-bit limbs, by repeated division by 10^9.
std::string DecimalOf(std::vector<std::uint32_t> limbs) {
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  if (limbs.empty()) return "0";
  std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
  while (!limbs.empty()) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
      const std::uint64_t value = (remainder << kLimbBits) | *limb;
      *limb = static_cast<std::uint32_t>(value / kDecimalChunk);
      remainder = value % kDecimalChunk;
    }
    chunks.push_back(static_cast<std::uint32_t>(remainder));
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  }
  std::string digits = std::to_string(chunks.back());
  for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
    const std::string part = std::to_string(*chunk);
    digits.append(static_cast<std::size_t>(kChunkDigits) - part.size(), '0');
    digits += part;
  }
  return digits;
}

}  // namespace

BigNatural::BigNatural(std::uint32_t value) {
  if (value != 0) limbs_.push_back(value);
}

BigNatural BigNatural::ParentPlace(unsigned bit) const {
  BigNatural place;
  place.limbs_.reserve(limbs_.size() + 1);
  std::uint32_t carry = bit;
  for (const std::uint32_t limb : limbs_) {
    place.limbs_.push_back((limb << 1U) | carry);
    carry = limb >> (kLimbBits - 1);
  }
  if (carry != 0) place.limbs_.push_back(carry);
  return place;
}

std::string BigNatural::Decimal() const { return DecimalOf(limbs_); }

std::strong_ordering BigNatural::operator<=>(const BigNatural& other) const {
  if (limbs_.size() != other.limbs_.size()) return limbs_.size() <=> other.limbs_.size();
  return std::lexicographical_compare_three_way(limbs_.rbegin(), limbs_.rend(),
                                                other.limbs_.rbegin(), other.limbs_.rend());
}

}  // namespace tallyroot
