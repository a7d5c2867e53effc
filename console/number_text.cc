#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr std::size_t kWidestTemplate = 24;
// Room beyond the field that the "%" form may use before the exponent form.
constexpr std::size_t kOverflowRoom = 4;
constexpr char kOverflowMark = '%';
constexpr char kExponentMark = 'D';
// "%.15e" writes one digit, the point and 15 more: 16 significant digits.
constexpr int kSignificantDecimals = 15;
// Room for what "%.15e" and the exponent form write of any double.
constexpr std::size_t kDigitsRoom = 64;
constexpr std::size_t kExponentRoom = 16;

struct NumberTemplate {
  std::size_t before = 0;  // digit positions before the point
  std::size_t after = 0;   // digit positions after it
  bool point = false;
};

NumberTemplate ParseTemplate(std::string_view number_template) {
  if (number_template.size() > kWidestTemplate) RaiseError(kIllegalArgument);
  NumberTemplate parsed;
  for (const char mark : number_template) {
    if (mark == '.' && !parsed.point) {
      parsed.point = true;
    } else if (mark == '#') {
      ++(parsed.point ? parsed.after : parsed.before);
    } else {
      RaiseError(kIllegalArgument);
    }
  }
  return parsed;
}

// A magnitude as decimal digits with the point after `integer_digits` of
// them; below 1 that count is 0 or negative (zeros between point and digits).
struct Decimal {
  std::string digits;
  int integer_digits = 0;
};

// The 16 significant digits of "%.15e".
Decimal SixteenDigits(double magnitude) {
  char text[kDigitsRoom];
  std::snprintf(text, sizeof text, "%.*e", kSignificantDecimals, magnitude);
  const std::string_view written = text;
  const std::size_t exponent_at = written.find('e');
  Decimal decimal;
  decimal.digits = std::string(written.substr(0, 1));
  decimal.digits += written.substr(2, exponent_at - 2);
  decimal.integer_digits = std::atoi(text + exponent_at + 1) + 1;
  return decimal;
}

// Adds one to the last digit, carrying; a carry out of the first digit adds
// a digit in front.
void RoundUp(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The integer digits (without leading zeros, empty for 0) and exactly
// `decimals` decimals of a magnitude, cut with a first dropped digit of 5 or
// more going up.
void FixedDigits(double magnitude, std::size_t decimals, std::string& integer,
                 std::string& fraction) {
  const Decimal decimal = SixteenDigits(magnitude);
  const std::size_t length = decimal.digits.size();
  std::string whole;
  std::string below;
  if (decimal.integer_digits <= 0) {
    below = std::string(static_cast<std::size_t>(-decimal.integer_digits), '0') + decimal.digits;
  } else {
    const auto count = static_cast<std::size_t>(decimal.integer_digits);
    whole = decimal.digits.substr(0, count);
    // A whole part of more than 16 digits shows zeros past the 16th.
    if (count > length) whole.append(count - length, '0');
    if (count < length) below = decimal.digits.substr(count);
  }
  const char first_dropped = below.size() > decimals ? below[decimals] : '0';
  below.resize(decimals, '0');
  std::string kept = whole + below;
  if (first_dropped >= '5') RoundUp(kept);
  integer = kept.substr(0, kept.size() - decimals);
  fraction = kept.substr(kept.size() - decimals);
  integer.erase(0, integer.find_first_not_of('0'));
}

// "%" form beyond the field: 16 significant digits without trailing zeros,
// then "D", the exponent's sign and at least two digits.
std::string ExponentText(double value) {
  const Decimal decimal = SixteenDigits(std::fabs(value));
  std::string mantissa = decimal.digits;
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  if (mantissa.empty()) mantissa = "0";
  std::string text = value < 0 ? "-" : "";
  text += mantissa.substr(0, 1);
  if (mantissa.size() > 1) text += "." + mantissa.substr(1);
  char exponent_text[kExponentRoom];
  std::snprintf(exponent_text, sizeof exponent_text, "%c%+03d", kExponentMark,
                decimal.integer_digits - 1);
  return text + exponent_text;
}

}  // namespace

std::string NumberText(std::int64_t value) {
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return (value < 0 ? "-" : " ") + std::to_string(magnitude);
}

std::string FormatUsing(std::string_view number_template, double value) {
  const NumberTemplate field = ParseTemplate(number_template);
  if (!std::isfinite(value)) RaiseError(kOverflow);
  std::string integer;
  std::string fraction;
  FixedDigits(std::fabs(value), field.after, integer, fraction);
  const std::string sign = value < 0 ? "-" : "";
  const std::string point = field.point ? "." + fraction : "";
  const std::size_t needed = sign.size() + integer.size();
  if (needed <= field.before) {
    std::size_t free = field.before - needed;
    if (integer.empty() && free > 0) {
      integer = "0";
      --free;
    }
    return std::string(free, ' ') + sign + integer + point;
  }
  if (needed <= field.before + kOverflowRoom) return kOverflowMark + sign + integer + point;
  return kOverflowMark + ExponentText(value);
}

}  // namespace tallyroot
