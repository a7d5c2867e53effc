#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tallyroot {

// A count of lines of descent, exact at any size: generation g has 2^(g-1)
// places, far past 64 bits in a deep pedigree. A count that fits one 64-bit
// word, as nearly all do, is added in that word; only a larger one takes
// limbs beyond it, held apart so that a count stays two words wide in the
// engine's members.
class LineCount {
 public:
  LineCount() = default;
  // Not explicit: small counts and literals mix freely with counts.
  LineCount(std::uint64_t value) : low_(value) {}
  LineCount(const LineCount& other) : low_(other.low_) {
    if (other.high_) high_ = other.CopyOfHigh();
  }
  LineCount& operator=(const LineCount& other) {
    low_ = other.low_;
    high_ = other.high_ ? other.CopyOfHigh() : nullptr;
    return *this;
  }
  LineCount(LineCount&&) noexcept = default;
  LineCount& operator=(LineCount&&) noexcept = default;
  ~LineCount() = default;
  // 2^exponent, the places of generation exponent + 1.
  static LineCount PowerOfTwo(int exponent);

  LineCount& operator+=(const LineCount& other) {
    std::uint64_t sum = 0;
    if (!high_ && !other.high_ && !__builtin_add_overflow(low_, other.low_, &sum)) {
      low_ = sum;
      return *this;
    }
    return AddWide(other);
  }
  LineCount& operator+=(std::uint64_t value) {
    std::uint64_t sum = 0;
    if (!high_ && !__builtin_add_overflow(low_, value, &sum)) {
      low_ = sum;
      return *this;
    }
    return AddWide(LineCount(value));
  }
  friend LineCount operator+(LineCount sum, const LineCount& other) { return sum += other; }
  // this - other, which must not be larger.
  friend LineCount operator-(const LineCount& from, const LineCount& other) {
    if (!from.high_ && !other.high_) return LineCount(from.low_ - other.low_);
    return from.SubtractWide(other);
  }
  // this * factor.
  [[nodiscard]] LineCount Times(std::uint32_t factor) const;

  // Whether the count fits 64 bits, and then its value.
  [[nodiscard]] bool IsSmall() const { return !high_; }
  [[nodiscard]] std::uint64_t Small() const { return low_; }
  // Its 32-bit words, least significant first, with no leading zero word.
  [[nodiscard]] std::vector<std::uint32_t> Words() const;
  // The exact decimal digits.
  [[nodiscard]] std::string Decimal() const;
  // The nearest double, for drawing.
  [[nodiscard]] double Approximate() const;

  std::strong_ordering operator<=>(const LineCount& other) const {
    if (!high_ && !other.high_) return low_ <=> other.low_;
    return CompareWide(other);
  }
  bool operator==(const LineCount& other) const { return (*this <=> other) == 0; }

 private:
  static LineCount FromWords(std::vector<std::uint32_t> words);
  LineCount& AddWide(const LineCount& other);
  [[nodiscard]] LineCount SubtractWide(const LineCount& other) const;
  [[nodiscard]] std::strong_ordering CompareWide(const LineCount& other) const;
  [[nodiscard]] std::unique_ptr<std::vector<std::uint32_t>> CopyOfHigh() const;

  std::uint64_t low_ = 0;
  // The 32-bit words above the first 64 bits, least significant first, when
  // there are any; none of them a leading 0, so that a count has one form.
  std::unique_ptr<std::vector<std::uint32_t>> high_;
};

// numerator / denominator with `places` decimals (at most 9), rounded to the
// nearest, halves up; 0 when the denominator is.
std::string RatioText(const LineCount& numerator, const LineCount& denominator, int places);

}  // namespace tallyroot
