/*
 * Turns a typed reply into a signed 32-bit integer, or into nothing when it is not one number.
 * ParseNumberReply strips outer blanks and the sign, then RadixMagnitude or DecimalMagnitude
 * builds a 64-bit magnitude that is not negative. Signed applies sign and range last, so
 * -2147483648 passes although 2147483648 does not.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "console/number_text.h"

namespace tallyroot {

namespace {

// Past this an exponent can only mean a value far outside 32 bits (or 0).
constexpr long kExponentCap = 100000;
// 2^31 has ten digits: a number with more integer digits is out of range.
constexpr long kMostIntegerDigits = 10;
constexpr int kHexRadix = 16;
constexpr int kOctalRadix = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  const char upper = Upper(c);
  if (upper >= 'A' && upper <= 'F') return upper - 'A' + 10;
  // Serves as "not a digit": 16 is below neither radix, so RadixMagnitude refuses it.
  return kHexRadix;
}

std::optional<std::int32_t> Signed(bool negative, std::int64_t magnitude) {
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// The digits after "&H" or "&O".
std::optional<std::int64_t> RadixMagnitude(std::string_view digits, int radix) {
  if (digits.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c);
    if (digit >= radix) return std::nullopt;
    magnitude = magnitude * radix + digit;
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
    if (magnitude > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return magnitude;
}

// Digits with an optional point and an optional exponent (E or D), rounded
// to the nearest integer with a tie going to the even one. The decimal
// digits are used as typed, so no binary fraction blurs a tie.
std::optional<std::int64_t> DecimalMagnitude(std::string_view text) {
  // All typed digits without the point; `point` counts those before it. "12.50" gives "1250" and
  // 2.
  std::string digits;
  long point = 0;
  bool seen_point = false;
  std::size_t at = 0;
  for (; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      digits += text[at];
      if (!seen_point) ++point;
    } else if (text[at] == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  if (at < text.size()) {
    const char mark = Upper(text[at]);
    if (mark != 'E' && mark != 'D') return std::nullopt;
    ++at;
    bool negative_exponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negative_exponent = text[at] == '-';
      ++at;
    }
    if (at == text.size()) return std::nullopt;
    long exponent = 0;
    for (; at < text.size(); ++at) {
      if (!IsDigit(text[at])) return std::nullopt;
      // The cap keeps a long exponent from overflowing, while the loop still checks the remaining
      // characters.
      exponent = std::min(exponent * 10 + (text[at] - '0'), kExponentCap);
    }
    // The exponent just shifts the point: "1.5E2" has digits "15" and point 1 + 2 = 3, which reads
    // as 150.
    point += negative_exponent ? -exponent : exponent;
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  digits.erase(0, first);
  // Each dropped zero moves the point too: "0.05" goes from "005" with point 1 to "5" with point
  // -1.
  point -= static_cast<long>(first);
  if (point > kMostIntegerDigits) return std::nullopt;
  // Below 0.1 the value rounds to 0.
  if (point < 0) return 0;
  const auto integer_count = static_cast<std::size_t>(point);
  std::int64_t whole = 0;
  for (std::size_t i = 0; i < integer_count; ++i) {
    // Places past the typed digits count as zeros.
    whole = whole * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  }
  if (integer_count >= digits.size()) return whole;
  const char first_fraction = digits[integer_count];
  const bool more_after = digits.find_first_not_of('0', integer_count + 1) != std::string::npos;
  const bool past_half = first_fraction > '5' || (first_fraction == '5' && more_after);
  const bool tie = first_fraction == '5' && !more_after;
  // 2.5 stays 2, 3.5 becomes 4 and 2.51 becomes 3. The sign is not applied yet, so -2.5 gives -2.
  if (past_half || (tie && whole % 2 == 1)) ++whole;
  return whole;
}

}  // namespace

std::optional<std::int32_t> ParseNumberReply(std::string_view reply) {
  const std::size_t first = reply.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  // Blanks inside the reply stay, so "1 2" and "- 5" are refused.
  std::string_view text = reply.substr(first, reply.find_last_not_of(' ') - first + 1);
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    // A lone sign leaves an empty text, which DecimalMagnitude refuses for want of digits.
    text.remove_prefix(1);
  }
  std::optional<std::int64_t> magnitude;
  if (text.size() >= 2 && text[0] == '&' && Upper(text[1]) == 'H') {
    magnitude = RadixMagnitude(text.substr(2), kHexRadix);
  } else if (text.size() >= 2 && text[0] == '&' && Upper(text[1]) == 'O') {
    magnitude = RadixMagnitude(text.substr(2), kOctalRadix);
  } else {
    magnitude = DecimalMagnitude(text);
  }
  if (!magnitude) return std::nullopt;
  return Signed(negative, *magnitude);
}

}  // namespace tallyroot
