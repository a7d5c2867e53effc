#include "dates/decode_date.h"

#include <array>
#include <string>

namespace tallyroot {
namespace {

constexpr int kLastMonth = 12;
constexpr int kHighestBitWeight = 128;

// Where each field's run of binary digits starts in the digits of the bytes
// it spans, and how long it is.
constexpr std::size_t kYearStart = 0, kYearLength = 12;           // in B0 B1
constexpr std::size_t kMonthStart = 4, kMonthLength = 5;          // in B1 B2
constexpr std::size_t kDayStart = 1, kDayLength = 5;              // in B2
constexpr std::size_t kQualifierStart = 6, kQualifierLength = 2;  // in B2
constexpr int kLastStatus = 24;
constexpr std::array<const char*, kLastStatus + 1> kWords = {
    "",          "Jan",     "Feb",       "Mar",       "Apr",       "May",       "Jun",
    "Jul",       "Aug",     "Sep",       "Oct",       "Nov",       "Dec",       "SEE NOTES",
    "SUBMITTED", "CLEARED", "UNCLEARED", "COMPLETED", "CANCELLED", "STILLBORN", "INFANT",
    "DNS/CAN",   "DNS",     "BIC",       "CHILD"};

enum Qualifier { kBefore = 0, kAbout = 1, kNoQualifier = 2, kAfter = 3 };

std::string QualifierPrefix(int qualifier) {
  switch (qualifier) {
    case kBefore:
      return "BEF ";
    case kAbout:
      return "ABT ";
    case kAfter:
      return "AFT ";
    default:
      return "";
  }
}

}  // namespace

std::string MonthOrStatusText(int code) {
  if (code < 0 || code > kLastStatus) return "";
  return kWords[static_cast<std::size_t>(code)];
}

std::string ByteToBits(int value) {
  std::string bits;
  for (int weight = kHighestBitWeight; weight >= 1; weight /= 2) {
    if (weight <= value) {
      bits += '1';
      value -= weight;
    } else {
      bits += '0';
    }
  }
  return bits;
}

std::int16_t BitsToValue(std::string_view bits) {
  std::uint16_t value = 0;
  for (const char bit : bits) value = static_cast<std::uint16_t>(value * 2 + (bit == '1' ? 1 : 0));
  return static_cast<std::int16_t>(value);
}

// The fields are read as runs of the binary digits of B0-B2, as the layout
// is defined; shifts and masks would give the same values.
std::string DecodeDate(PackedDate date) {
  const std::string b0 = ByteToBits(date[0]);
  const std::string b1 = ByteToBits(date[1]);
  const std::string b2 = ByteToBits(date[2]);
  const int dual_year_offset = date[3];

  const int month_code = BitsToValue((b1 + b2).substr(kMonthStart, kMonthLength));
  if (month_code > kLastMonth) return MonthOrStatusText(month_code);
  const int day = BitsToValue(b2.substr(kDayStart, kDayLength));
  const int year = BitsToValue((b0 + b1).substr(kYearStart, kYearLength));
  const int qualifier = BitsToValue(b2.substr(kQualifierStart, kQualifierLength));

  std::string text;
  if (day != 0) text += " " + std::to_string(day) + " ";
  if (month_code != 0) text += MonthOrStatusText(month_code);
  if (year != 0) text += " " + std::to_string(year);
  if (dual_year_offset != 0) text += "/ " + std::to_string(year + dual_year_offset);
  return (year == 0 ? "" : QualifierPrefix(qualifier)) + text;
}

}  // namespace tallyroot
