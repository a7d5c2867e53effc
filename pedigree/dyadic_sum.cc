/*
 * Keeps a sum as a 64-bit whole part plus a binary fraction in 32-bit words, most significant
 * first, and writes it out in decimal. Both forms of Add end in AddAt, which places a term and
 * carries it upwards. The two text forms work on a copy of the fraction: multiplying it by a power
 * of ten pushes the next decimal digits out as a whole number, so no floating-point rounding
 * enters.
 */
#include "pedigree/dyadic_sum.h"

#include <algorithm>

namespace tallyroot {
namespace {

constexpr int kWordBits = 32;
constexpr std::uint64_t kWordMask = 0xFFFF'FFFFU;
constexpr std::uint32_t kDecimalChunk = 1'000'000'000;
constexpr int kChunkDigits = 9;
constexpr std::uint32_t kHalf = 0x8000'0000U;

// The result must fit 32 bits, which holds up to exponent 9.
std::uint32_t PowerOfTen(int exponent) {
  std::uint32_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Multiplies a fraction (most significant word first) by `factor` in place;
// gives the whole part that comes out of it.
std::uint64_t MultiplyFraction(std::vector<std::uint32_t>& fraction, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto word = fraction.rbegin(); word != fraction.rend(); ++word) {
    // The largest word times the largest factor plus a 32-bit carry still fits 64 bits, and the
    // carry left over stays below the factor.
    const std::uint64_t product = std::uint64_t{*word} * factor + carry;
    *word = static_cast<std::uint32_t>(product & kWordMask);
    carry = product >> kWordBits;
  }
  return carry;
}

bool IsZero(const std::vector<std::uint32_t>& fraction) {
  return std::all_of(fraction.begin(), fraction.end(), [](std::uint32_t w) { return w == 0; });
}

// Adds one to a string of decimal digits; gives false when it grew a digit
// ("999" became "1000").
bool Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return true;
    }
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
  return false;
}

}  // namespace

// Words outside the stored range read as zero, so callers need not know which zeros are stored.
std::uint32_t DyadicSum::Word(std::int64_t index) const {
  const std::int64_t at = index - first_;
  if (at < 0 || at >= static_cast<std::int64_t>(words_.size())) return 0;
  return words_[static_cast<std::size_t>(at)];
}

std::vector<std::uint32_t> DyadicSum::Fraction() const {
  std::vector<std::uint32_t> fraction(static_cast<std::size_t>(first_), 0);
  fraction.insert(fraction.end(), words_.begin(), words_.end());
  return fraction;
}

void DyadicSum::AddAt(std::int64_t index, std::uint64_t amount) {
  // The first term fixes where storage begins; zeros above it are implied by first_.
  if (words_.empty()) first_ = std::max<std::int64_t>(index, 0);
  for (; amount != 0; --index) {
    if (index < 0) {
      // Past fraction word 0 the amount left is counted in whole units.
      whole_ += amount;
      return;
    }
    if (index < first_) {
      // A carry out of the top stored word, or a term that begins higher up, needs room in front.
      words_.insert(words_.begin(), static_cast<std::size_t>(first_ - index), 0);
      first_ = index;
    }
    const auto at = static_cast<std::size_t>(index - first_);
    if (at >= words_.size()) words_.resize(at + 1, 0);
    const std::uint64_t sum = words_[at] + (amount & kWordMask);
    words_[at] = static_cast<std::uint32_t>(sum & kWordMask);
    // What goes one word up is the upper half of the amount plus the carry of this word's
    // addition.
    amount = (amount >> kWordBits) + (sum >> kWordBits);
  }
}

void DyadicSum::Add(const LineCount& count, int exponent) {
  if (count.IsSmall() && count.Small() <= UINT32_MAX) {
    Add(static_cast<std::uint32_t>(count.Small()), exponent);
    return;
  }
  // The most significant word first: terms then come at ever larger
  // exponents, as Add expects.
  const std::vector<std::uint32_t> words = count.Words();
  for (std::size_t at = words.size(); at-- > 0;) {
    // Word `at` weighs 2^(32 * at), which lowers its exponent by that much. A nonzero word there
    // means count is at least 2^(32 * at), so a count of at most 2^exponent keeps the new exponent
    // from going negative.
    Add(words[at], exponent - kWordBits * static_cast<int>(at));
  }
}

void DyadicSum::Add(std::uint32_t value, int exponent) {
  if (exponent == 0) {
    whole_ += value;
    return;
  }
  // The term's lowest bit is bit `exponent` of the fraction, in word
  // (exponent - 1) / 32; shifted into place it spans that word and the one
  // above.
  const std::int64_t index = (exponent - 1) / kWordBits;
  // For value 3 and exponent 33, index is 1 and shift is 31: the amount 0x180000000 leaves
  // 0x80000000 in word 1 and carries 1 into word 0, which is 2^-33 + 2^-32.
  const int shift = static_cast<int>(kWordBits * (index + 1) - exponent);
  AddAt(index, std::uint64_t{value} << shift);
}

DyadicSum DyadicSum::Halved() const {
  DyadicSum half;
  half.whole_ = whole_ >> 1U;
  // The bit shifted out of one word becomes the top bit of the next: a whole part of 3 gives 1 and
  // a first fraction word of 0x80000000. Since Fraction() includes the leading zeros, the result
  // starts at word 0 and first_ can stay 0.
  std::uint32_t carried = (whole_ & 1U) != 0 ? kHalf : 0;
  for (const std::uint32_t word : Fraction()) {
    half.words_.push_back(carried | (word >> 1U));
    carried = (word & 1U) != 0 ? kHalf : 0;
  }
  if (carried != 0) half.words_.push_back(carried);
  return half;
}

std::string DyadicSum::Fixed(int places) const {
  std::vector<std::uint32_t> fraction = Fraction();
  std::uint64_t scaled =
      whole_ * PowerOfTen(places) + MultiplyFraction(fraction, PowerOfTen(places));
  // After the multiplication the fraction holds what lies beyond the last place, and its top bit
  // says whether that is a half or more.
  if (!fraction.empty() && fraction.front() >= kHalf) ++scaled;
  std::string digits = std::to_string(scaled);
  if (digits.size() <= static_cast<std::size_t>(places)) {
    // At least one digit must stand before the point: 1/16 with two places scales to 6, is padded
    // to 006 and becomes 0.06.
    digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
  }
  if (places > 0) digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
  return digits;
}

std::string DyadicSum::Significant(int digits) const {
  // The decimal digits of the sum, from its first significant one, and where
  // the point stands among them (after `point` digits; negative when zeros
  // follow the point).
  std::string text = whole_ == 0 ? "" : std::to_string(whole_);
  std::int64_t point = static_cast<std::int64_t>(text.size());
  std::vector<std::uint32_t> fraction = Fraction();
  // One digit beyond those asked for is enough to round halves up, whatever follows it.
  const auto wanted = static_cast<std::size_t>(digits) + 1;
  while (text.size() < wanted && !IsZero(fraction)) {
    const std::string chunk = std::to_string(MultiplyFraction(fraction, kDecimalChunk));
    if (text.empty() && chunk == "0") {
      // Nine zeros right after the point yield no significant digit but move the first one nine
      // places down.
      point -= kChunkDigits;
      continue;
    }
    const std::string padded = std::string(kChunkDigits - chunk.size(), '0') + chunk;
    if (text.empty()) {
      const std::size_t lead = padded.find_first_not_of('0');
      // For 2^-10 the first chunk is 000976562, so point becomes -3 and text starts with 976562.
      point -= static_cast<std::int64_t>(lead);
      text = padded.substr(lead);
    } else {
      text += padded;
    }
  }
  if (text.empty()) return "0";
  if (text.size() > static_cast<std::size_t>(digits)) {
    const bool up = text[static_cast<std::size_t>(digits)] >= '5';
    text.resize(static_cast<std::size_t>(digits));
    if (up && !Increment(text)) {
      // Rounding 999 up gives 1000; dropping the last zero keeps the digit count, and the point
      // moves one place right instead.
      text.pop_back();
      ++point;
    }
  }
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  // From 0.000001 on the digits are written out; below it, scientifically.
  constexpr std::int64_t kLowestPositional = -5;
  if (point >= kLowestPositional) {
    if (point <= 0) return "0." + std::string(static_cast<std::size_t>(-point), '0') + text;
    const auto whole_digits = static_cast<std::size_t>(point);
    // Zeros dropped or rounded away before the point are put back: digits 12 with point 4 give
    // 1200.
    if (text.size() <= whole_digits) return text + std::string(whole_digits - text.size(), '0');
    return text.substr(0, whole_digits) + "." + text.substr(whole_digits);
  }
  const std::string mantissa = text.size() == 1 ? text : text.substr(0, 1) + "." + text.substr(1);
  // At least two exponent digits, as printf's %e writes them.
  const std::string exponent = std::to_string(1 - point);
  return mantissa + (exponent.size() < 2 ? "e-0" : "e-") + exponent;
}

std::strong_ordering DyadicSum::operator<=>(const DyadicSum& other) const {
  if (whole_ != other.whole_) return whole_ <=> other.whole_;
  const std::int64_t from = std::min(first_, other.first_);
  const std::int64_t to = std::max(first_ + static_cast<std::int64_t>(words_.size()),
                                   other.first_ + static_cast<std::int64_t>(other.words_.size()));
  // Comparing by word index over both ranges makes sums equal when their values are, even if one
  // stores zeros that the other leaves out.
  for (std::int64_t index = from; index < to; ++index) {
    if (Word(index) != other.Word(index)) return Word(index) <=> other.Word(index);
  }
  return std::strong_ordering::equal;
}

}  // namespace tallyroot
