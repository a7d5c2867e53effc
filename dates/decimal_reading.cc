#include "dates/decimal_reading.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace tallyroot {
namespace {

// An exponent this large already puts any non-zero value far outside 32 bits
// (or rounds it to 0) whatever the length of the text, so counting further
// only risks overflow.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;
// More integer digits than this cannot fit 32 bits whatever they are.
constexpr std::size_t kMaxIntegerDigits = 10;

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The characters of the text that take part in the number, the skipped ones
// left out, read one at a time.
class Characters {
 public:
  explicit Characters(std::string_view text) : text_(text) { SkipBlanks(); }
  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
  void Next() {
    ++position_;
    SkipBlanks();
  }

 private:
  void SkipBlanks() {
    while (!AtEnd() && IsSkipped(text_[position_])) ++position_;
  }
  std::string_view text_;
  std::size_t position_ = 0;
};

// The number as a decimal mantissa (digits, no point) times ten to `exponent`.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

std::int64_t SaturatingAppend(std::int64_t value, char digit) {
  const std::int64_t next = value * 10 + (digit - '0');
  return next > kExponentCap ? kExponentCap : next;
}

DecimalNumber Scan(std::string_view text) {
  DecimalNumber number;
  Characters in(text);
  if (in.Peek() == '+' || in.Peek() == '-') {
    number.negative = in.Peek() == '-';
    in.Next();
  }
  bool any_digit = false;
  while (IsDigit(in.Peek())) {
    number.digits += in.Peek();
    any_digit = true;
    in.Next();
  }
  if (in.Peek() == '.') {
    in.Next();
    while (IsDigit(in.Peek())) {
      number.digits += in.Peek();
      any_digit = true;
      --number.exponent;
      in.Next();
    }
  }
  // An exponent only continues a number that has digits; "E5" alone is none.
  if (any_digit && IsExponentLetter(in.Peek())) {
    in.Next();
    bool exponent_negative = false;
    if (in.Peek() == '+' || in.Peek() == '-') {
      exponent_negative = in.Peek() == '-';
      in.Next();
    }
    std::int64_t exponent = 0;
    while (IsDigit(in.Peek())) {
      exponent = SaturatingAppend(exponent, in.Peek());
      in.Next();
    }
    number.exponent += exponent_negative ? -exponent : exponent;
  }
  return number;
}

// Rounds digits x 10^exponent to the nearest whole number, halves to even,
// and gives its magnitude, saturated just past the 32-bit range.
std::int64_t RoundedMagnitude(const DecimalNumber& number) {
  constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::string digits = number.digits;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  digits.erase(0, first);

  const std::int64_t length = static_cast<std::int64_t>(digits.size());
  const std::int64_t integer_length = length + number.exponent;
  if (integer_length > static_cast<std::int64_t>(kMaxIntegerDigits)) return kBeyond;
  if (integer_length < 0) return 0;  // below 0.1: rounds to 0

  std::int64_t whole = 0;
  for (std::int64_t k = 0; k < integer_length; ++k) {
    const char digit = k < length ? digits[static_cast<std::size_t>(k)] : '0';
    whole = whole * 10 + (digit - '0');
  }
  const std::string fraction =
      integer_length < length ? digits.substr(static_cast<std::size_t>(integer_length)) : "";
  if (!fraction.empty()) {
    const bool above_half =
        fraction[0] > '5' ||
        (fraction[0] == '5' && fraction.find_first_not_of('0', 1) != std::string::npos);
    const bool exactly_half = fraction[0] == '5' && !above_half;
    if (above_half || (exactly_half && whole % 2 == 1)) ++whole;
  }
  return whole;
}

}  // namespace

std::int32_t ReadDecimal(std::string_view text) {
  const DecimalNumber number = Scan(text);
  const std::int64_t magnitude = RoundedMagnitude(number);
  const std::int64_t value = number.negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (value < std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace tallyroot
