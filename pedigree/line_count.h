#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyroot {

// A count of lines of descent, exact at any size: generation g has 2^(g-1)
// places, far past 64 bits in a deep pedigree. A count that fits one 64-bit
// word, as nearly all do, is added in that word; only a larger one takes
// limbs beyond it.
class LineCount {
 public:
  LineCount() = default;
  // Not explicit: small counts and literals mix freely with counts.
  LineCount(std::uint64_t value) : low_(value) {}
  // 2^exponent, the places of generation exponent + 1.
  static LineCount PowerOfTwo(int exponent);

  LineCount& operator+=(const LineCount& other) {
    std::uint64_t sum = 0;
    if (high_.empty() && other.high_.empty() && !__builtin_add_overflow(low_, other.low_, &sum)) {
      low_ = sum;
      return *this;
    }
    return AddWide(other);
  }
  friend LineCount operator+(LineCount sum, const LineCount& other) { return sum += other; }
  // this - other, which must not be larger.
  friend LineCount operator-(const LineCount& from, const LineCount& other);
  // this * factor.
  [[nodiscard]] LineCount Times(std::uint32_t factor) const;

  // Whether the count fits 64 bits, and then its value.
  [[nodiscard]] bool IsSmall() const { return high_.empty(); }
  [[nodiscard]] std::uint64_t Small() const { return low_; }
  // Its 32-bit words, least significant first, with no leading zero word.
  [[nodiscard]] std::vector<std::uint32_t> Words() const;
  // The exact decimal digits.
  [[nodiscard]] std::string Decimal() const;
  // The nearest double, for drawing.
  [[nodiscard]] double Approximate() const;

  std::strong_ordering operator<=>(const LineCount& other) const;
  bool operator==(const LineCount& other) const = default;

 private:
  static LineCount FromWords(std::vector<std::uint32_t> words);
  LineCount& AddWide(const LineCount& other);

  std::uint64_t low_ = 0;
  // The 32-bit words above the first 64 bits, least significant first; none
  // of them a leading 0, so that a count has one form.
  std::vector<std::uint32_t> high_;
};

// numerator / denominator with `places` decimals (at most 9), rounded to the
// nearest, halves up; 0 when the denominator is.
std::string RatioText(const LineCount& numerator, const LineCount& denominator, int places);

}  // namespace tallyroot
