#include "dates/encode_date.h"

#include <array>
#include <cstddef>
#include <string>

#include "dates/decimal_reading.h"
#include "dates/decode_date.h"
#include "dates/upper_case.h"

namespace tallyroot {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr int kYearWidth = 12;
constexpr int kDayWidth = 5;
constexpr std::size_t kWordWidth = 16;
constexpr std::size_t kBitsPerByte = 8;
// Beyond this a lone number cannot be a day of the month.
constexpr std::int32_t kLastDay = 31;

struct Word {
  std::string_view text;
  std::string_view digits;
};

// Searched in this order; the first that occurs anywhere in the text decides,
// also inside a longer word (JANUARY, DECEASED).
constexpr std::array<Word, 14> kMonthWords = {{{"JAN", "00001"},
                                               {"FEB", "00010"},
                                               {"MAR", "00011"},
                                               {"APR", "00100"},
                                               {"MAY", "00101"},
                                               {"JUN", "00110"},
                                               {"JUL", "00111"},
                                               {"AUG", "01000"},
                                               {"SEP", "01001"},
                                               {"OCT", "01010"},
                                               {"NOV", "01011"},
                                               {"DEC", "01100"},
                                               {"SEENOTE", "01101"},
                                               {"SEE NOTE", "01101"}}};
constexpr std::string_view kNoMonth = "00000";

constexpr std::array<Word, 3> kQualifierWords = {{{"BEF", "00"}, {"ABT", "01"}, {"AFT", "11"}}};
constexpr std::string_view kNoQualifier = "10";

// The first matching word of `words`, or nullptr.
template <std::size_t n>
const Word* FindWord(const std::array<Word, n>& words, const std::string& text) {
  for (const Word& word : words) {
    if (text.find(word.text) != std::string::npos) return &word;
  }
  return nullptr;
}

// `value` in `width` binary digits by repeated division: a digit is "1" only
// when the quotient is exactly 1, so a value too wide for its digits (a day
// of 32 or more, a year of 4096 or more) gives all "0".
std::string DigitRule(std::int32_t value, int width) {
  std::string digits;
  for (int power = width - 1; power >= 0; --power) {
    const std::int32_t weight = std::int32_t{1} << power;
    if (value / weight == 1) {
      digits += '1';
      value -= weight;
    } else {
      digits += '0';
    }
  }
  return digits;
}

struct DayAndYear {
  std::int32_t day = 0;
  std::int32_t year = 0;
};

// The day is the number that starts at the first digit and ends before the
// next blank; the year is the next number after that blank, ending at (and
// including) a blank, else a "/", else the end of the text.
//
// A text with no blank at or after its first digit ("1850", "MAR 1850",
// "ABT 1850", "12") has one lone number. It is taken as the year when the
// text also has a month or qualifier word or when it is above 31, else as
// the day. A text without a digit gives neither day nor year. Values too
// wide for their field (32768 or more among them) store 0 there, as the
// digit rule gives for every too-wide value.
DayAndYear ReadDayAndYear(const std::string& text) {
  DayAndYear parts;
  const std::size_t first_digit = text.find_first_of(kDigits);
  if (first_digit == std::string::npos) return parts;
  const std::size_t day_end = text.find(' ', first_digit);
  if (day_end == std::string::npos) {
    const std::int32_t lone = ReadDecimal(std::string_view(text).substr(first_digit));
    const bool has_word =
        FindWord(kMonthWords, text) != nullptr || FindWord(kQualifierWords, text) != nullptr;
    if (has_word || lone > kLastDay) {
      parts.year = lone;
    } else {
      parts.day = lone;
    }
    return parts;
  }
  parts.day = ReadDecimal(std::string_view(text).substr(first_digit, day_end - first_digit));

  const std::size_t year_start = text.find_first_of(kDigits, day_end + 1);
  if (year_start == std::string::npos) return parts;
  std::size_t year_end = text.find(' ', year_start);
  if (year_end == std::string::npos) year_end = text.find('/', year_start);
  const std::size_t year_length =
      year_end == std::string::npos ? std::string::npos : year_end - year_start + 1;
  parts.year = ReadDecimal(std::string_view(text).substr(year_start, year_length));
  return parts;
}

}  // namespace

// Padding on the left adds nothing to the value, so only the cut is needed.
std::int16_t BitsToWord(std::string_view bits) {
  if (bits.size() > kWordWidth) bits = bits.substr(bits.size() - kWordWidth);
  return BitsToValue(bits);
}

// The date is built as 24 binary digits (year, month code, day, qualifier)
// and cut into three bytes; a typed date never has a second year.
PackedDate EncodeDate(std::string_view typed) {
  const std::string text = UpperCase(typed);
  const DayAndYear parts = ReadDayAndYear(text);
  const Word* month = FindWord(kMonthWords, text);
  const Word* qualifier = FindWord(kQualifierWords, text);

  std::string bits = DigitRule(parts.year, kYearWidth);
  bits += month != nullptr ? month->digits : kNoMonth;
  bits += DigitRule(parts.day, kDayWidth);
  bits += qualifier != nullptr ? qualifier->digits : kNoQualifier;

  const auto byte = [&bits](std::size_t index) {
    return static_cast<std::uint8_t>(
        BitsToWord(std::string_view(bits).substr(index * kBitsPerByte, kBitsPerByte)));
  };
  return {byte(0), byte(1), byte(2), 0};
}

}  // namespace tallyroot
