/*
 * Does the arithmetic of counts past 64 bits by spreading them into 32-bit words, working through
 * those with 64-bit intermediates and folding the result back through FromWords. That step trims
 * leading zero words, so a result that fits 64 bits again loses its high part and the inline fast
 * paths apply to it. RatioText builds on these operations to print a rounded quotient without
 * floating point.
 */
#include "pedigree/line_count.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pedigree/decimal_digits.h"

namespace tallyroot {
namespace {

constexpr int kWordBits = 32;
constexpr std::size_t kLowWords = 2;

void Trim(std::vector<std::uint32_t>& words) {
  while (!words.empty() && words.back() == 0) words.pop_back();
}

std::uint32_t Word(const std::vector<std::uint32_t>& words, std::size_t at) {
  return at < words.size() ? words[at] : 0;
}

}  // namespace

std::unique_ptr<std::vector<std::uint32_t>> LineCount::CopyOfHigh() const {
  return std::make_unique<std::vector<std::uint32_t>>(*high_);
}

LineCount LineCount::PowerOfTwo(int exponent) {
  constexpr int kLowBits = 64;
  if (exponent < kLowBits) return LineCount(std::uint64_t{1} << exponent);
  // Exponent 70 takes 70 / 32 + 1 = 3 words, with bit 70 % 32 = 6 set in the last, so high_
  // becomes {64}.
  std::vector<std::uint32_t> words(static_cast<std::size_t>(exponent / kWordBits) + 1, 0);
  words.back() = std::uint32_t{1} << (exponent % kWordBits);
  return FromWords(std::move(words));
}

std::vector<std::uint32_t> LineCount::Words() const {
  // Both halves of low_ go in even when 0, as the high words must start at place 2; a count of 0
  // is trimmed to no words at all.
  std::vector<std::uint32_t> words{static_cast<std::uint32_t>(low_),
                                   static_cast<std::uint32_t>(low_ >> kWordBits)};
  if (high_) words.insert(words.end(), high_->begin(), high_->end());
  Trim(words);
  return words;
}

LineCount LineCount::FromWords(std::vector<std::uint32_t> words) {
  Trim(words);
  LineCount count;
  count.low_ = std::uint64_t{Word(words, 0)} | (std::uint64_t{Word(words, 1)} << kWordBits);
  if (words.size() > kLowWords) {
    count.high_ =
        std::make_unique<std::vector<std::uint32_t>>(words.begin() + kLowWords, words.end());
  }
  return count;
}

LineCount& LineCount::AddWide(const LineCount& other) {
  const std::vector<std::uint32_t> a = Words();
  const std::vector<std::uint32_t> b = other.Words();
  // The extra word takes the last carry and is trimmed when it stays 0. Both operands were copied
  // out first, so a count can be added to itself, as RatioText does.
  std::vector<std::uint32_t> sum(std::max(a.size(), b.size()) + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    carry += std::uint64_t{Word(a, i)} + Word(b, i);
    sum[i] = static_cast<std::uint32_t>(carry);
    carry >>= kWordBits;
  }
  return *this = FromWords(std::move(sum));
}

LineCount LineCount::SubtractWide(const LineCount& other) const {
  std::vector<std::uint32_t> difference = Words();
  const std::vector<std::uint32_t> taken = other.Words();
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < difference.size(); ++i) {
    const std::uint64_t take = std::uint64_t{Word(taken, i)} + borrow;
    // A borrow lends this word 2^32: 0 - 1 leaves 4294967295 and takes 1 more from the next word.
    // No borrow is left at the end as long as other is not larger.
    borrow = difference[i] < take ? 1 : 0;
    difference[i] = static_cast<std::uint32_t>((borrow << kWordBits) + difference[i] - take);
  }
  return FromWords(std::move(difference));
}

LineCount LineCount::Times(std::uint32_t factor) const {
  std::vector<std::uint32_t> product = Words();
  std::uint64_t carry = 0;
  for (std::uint32_t& word : product) {
    // At most (2^32 - 1)^2 + 2^32 - 1, which still fits 64 bits.
    carry += std::uint64_t{word} * factor;
    word = static_cast<std::uint32_t>(carry);
    carry >>= kWordBits;
  }
  product.push_back(static_cast<std::uint32_t>(carry));
  return FromWords(std::move(product));
}

std::string LineCount::Decimal() const {
  if (IsSmall()) return std::to_string(low_);
  return DecimalDigits(Words());
}

double LineCount::Approximate() const {
  double value = 0;
  const std::vector<std::uint32_t> words = Words();
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    value = std::ldexp(value, kWordBits) + *word;
  }
  return value;
}

std::strong_ordering LineCount::CompareWide(const LineCount& other) const {
  const std::size_t size = high_ ? high_->size() : 0;
  const std::size_t other_size = other.high_ ? other.high_->size() : 0;
  // With no leading zero words, the longer high part belongs to the larger count.
  if (size != other_size) return size <=> other_size;
  if (size == 0) return low_ <=> other.low_;
  const auto high = std::lexicographical_compare_three_way(
      high_->rbegin(), high_->rend(), other.high_->rbegin(), other.high_->rend());
  return high != 0 ? high : low_ <=> other.low_;
}

std::string RatioText(const LineCount& numerator, const LineCount& denominator, int places) {
  std::uint32_t scale = 1;
  for (int place = 0; place < places; ++place) scale *= 10;
  LineCount scaled;
  const std::uint64_t most = UINT64_MAX - denominator.Small();
  if (numerator.IsSmall() && denominator.IsSmall() && denominator != 0 &&
      numerator.Small() <= most / (std::uint64_t{2} * scale)) {
    const std::uint64_t twice = 2 * denominator.Small();
    // For 1 / 8 with 2 places, (2 * 100 * 1 + 8) / 16 = 13, shown as 0.13; the added denominator
    // is what rounds 12.5 up.
    scaled = (2 * scale * numerator.Small() + denominator.Small()) / twice;
  } else if (denominator != 0) {
    // (2 n scale + d) / 2d rounds n scale / d to the nearest, halves up; the
    // quotient is found a bit at a time, as the numbers may pass 64 bits.
    const LineCount twice = denominator + denominator;
    const LineCount dividend = numerator.Times(2 * scale) + denominator;
    const std::vector<std::uint32_t> words = dividend.Words();
    LineCount remainder;
    // Binary long division from the top bit: the remainder starts each step below twice, so after
    // doubling and taking in a bit one subtraction is enough.
    for (std::size_t bit = words.size() * kWordBits; bit-- > 0;) {
      remainder += remainder;
      if ((words[bit / kWordBits] >> (bit % kWordBits) & 1U) != 0) remainder += 1;
      scaled += scaled;
      if (remainder >= twice) {
        remainder = remainder - twice;
        scaled += 1;
      }
    }
  }
  std::string digits = scaled.Decimal();
  const auto width = static_cast<std::size_t>(places);
  // Keeps a digit before the point: 5 with 6 places is padded to 0000005 and shown as 0.000005.
  if (digits.size() <= width) digits.insert(0, width + 1 - digits.size(), '0');
  return digits.insert(digits.size() - width, ".");
}

}  // namespace tallyroot
