/*
 * Turns a date written as words into the four bytes a record stores. ParseDateText capitalises and
 * splits the text, then tries the forms in turn: nothing, raw bytes, a status word, and last a
 * date in parts. ParseFields sorts the words around the month into a DateFields, ReadYear works
 * out a double year, and Pack shifts the fields together. Pack checks no ranges, so the parsing
 * steps must first refuse a value too large for its bits.
 */
#include "tools/date_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "dates/decode_date.h"
#include "dates/upper_case.h"
#include "tools/description_numbers.h"

namespace tallyroot {
namespace {

// Month codes 1-12 are the months and 13-24 the status words, written as
// the decoder shows them, so a fixture and its display cannot disagree.
constexpr int kLastMonth = 12;
constexpr int kFirstStatusCode = 13;
constexpr int kLastStatusCode = 24;

// The value is stored as it stands in the two lowest bits, so the numbers belong to the format; no
// qualifier is 2, not 0.
enum Qualifier { kBefore = 0, kAbout = 1, kNoQualifier = 2, kAfter = 3 };
constexpr int kLastDay = 31;
constexpr int kLastYear = 4095;
constexpr int kLargestOffset = 255;

// Bit positions of the fields in the first three bytes.
constexpr int kYearShift = 12;
constexpr int kMonthShift = 7;
constexpr int kDayShift = 2;

struct DateFields {
  int year = 0;
  int month_code = 0;
  int day = 0;
  int qualifier = kNoQualifier;
  int dual_year_offset = 0;
};

// The first three bytes are one 24-bit number, high byte first: year 12 bits, month code 5, day 5,
// qualifier 2. 5 MAR 1850 gives 0x73A000 + 0x180 + 0x14 + 2 = 0x73A196, stored as 73 A1 96, then
// 00 for no second year.
PackedDate Pack(const DateFields& fields) {
  const std::uint32_t n = static_cast<std::uint32_t>(fields.year) << kYearShift |
                          static_cast<std::uint32_t>(fields.month_code) << kMonthShift |
                          static_cast<std::uint32_t>(fields.day) << kDayShift |
                          static_cast<std::uint32_t>(fields.qualifier);
  return {static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
          static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(fields.dual_year_offset)};
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

PackedDate ParseBytes(const std::vector<std::string>& words) {
  // The word BYTES, then one word for each byte.
  if (words.size() != 1 + std::tuple_size_v<PackedDate>) {
    throw std::invalid_argument("a date given as bytes needs four bytes");
  }
  PackedDate date{};
  for (std::size_t k = 0; k < date.size(); ++k) date[k] = HexByte(words[k + 1]);
  return date;
}

// The word must already be in capitals. Status words give no code here, so "ABT CHILD" fails
// later, when CHILD is read as a year.
std::optional<int> MonthCode(const std::string& word) {
  for (int code = 1; code <= kLastMonth; ++code) {
    if (word == UpperCase(MonthOrStatusText(code))) return code;
  }
  return std::nullopt;
}

// "1750/1751" or "1750/51": the second year whole or as the last digits of
// the first, the next year with those digits.
void ReadYear(const std::string& word, DateFields& fields) {
  const std::size_t slash = word.find('/');
  fields.year = ParseNumber(word.substr(0, slash), 1, kLastYear, "year");
  if (slash == std::string::npos) return;
  const std::string second = word.substr(slash + 1);
  int year2 = ParseNumber(second, 0, 9999, "second year");
  const std::string first = word.substr(0, slash);
  // A shorter second year borrows the leading digits of the first. For 1799/00 the span is 100, so
  // 0 becomes 1700; that is not after 1799, and one more span makes it 1800, an offset of 1.
  if (second.size() < first.size()) {
    int span = 1;
    for (std::size_t k = 0; k < second.size(); ++k) span *= 10;
    year2 += fields.year - fields.year % span;
    if (year2 <= fields.year) year2 += span;
  }
  const int offset = year2 - fields.year;
  if (offset < 1 || offset > kLargestOffset) {
    throw std::invalid_argument("the second year of \"" + word + "\" is not 1 to 255 years on");
  }
  fields.dual_year_offset = offset;
}

// Numbers before the month are the day and after it the year; without a
// month one number is the year and two are the day and the year.
DateFields ParseFields(const std::vector<std::string>& words) {
  DateFields fields;
  std::size_t at = 0;
  if (at < words.size()) {
    const std::string& first = words[at];
    const std::array<std::pair<std::string_view, int>, 3> qualifiers = {
        {{"BEF", kBefore}, {"ABT", kAbout}, {"AFT", kAfter}}};
    for (const auto& [word, qualifier] : qualifiers) {
      if (first == word) {
        fields.qualifier = qualifier;
        ++at;
      }
    }
  }
  std::vector<std::string> before_month;
  std::vector<std::string> after_month;
  bool month_seen = false;
  for (; at < words.size(); ++at) {
    if (const std::optional<int> code = MonthCode(words[at])) {
      if (month_seen) throw std::invalid_argument("a date has one month");
      fields.month_code = *code;
      month_seen = true;
    } else {
      (month_seen ? after_month : before_month).push_back(words[at]);
    }
  }
  // In "5 1850" the last number moves over as the year and 5 stays as the day. Three numbers all
  // go over together and fail the size check below.
  if (!month_seen && before_month.size() == 2) {
    after_month.push_back(before_month.back());
    before_month.pop_back();
  } else if (!month_seen) {
    after_month.swap(before_month);
  }
  if (before_month.size() > 1 || after_month.size() > 1) {
    throw std::invalid_argument("a date is [BEF|ABT|AFT] [day] [Mon] [year][/year2]");
  }
  if (!before_month.empty()) fields.day = ParseNumber(before_month[0], 1, kLastDay, "day");
  if (!after_month.empty()) ReadYear(after_month[0], fields);
  return fields;
}

}  // namespace

PackedDate ParseDateText(std::string_view text) {
  const std::vector<std::string> words = Words(UpperCase(text));
  // Packing an empty DateFields would give 00 00 02 00, as no qualifier is 2, so an absent date
  // has to return before that.
  if (words.empty()) return PackedDate{};
  if (words[0] == "BYTES") return ParseBytes(words);

  std::string joined;
  // A status may be several words, so they are rejoined with single blanks: "see   notes" is
  // compared as SEE NOTES.
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  for (int code = kFirstStatusCode; code <= kLastStatusCode; ++code) {
    if (joined == MonthOrStatusText(code)) {
      DateFields status;
      status.month_code = code;
      return Pack(status);
    }
  }
  return Pack(ParseFields(words));
}

}  // namespace tallyroot
