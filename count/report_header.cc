#include "count/report_header.h"

#include <array>

#include "console/number_text.h"
#include "dates/decimal_reading.h"

namespace tallyroot {
namespace {

// The month words with their blanks; any other month number is December.
constexpr int kDecember = 12;
constexpr std::array<std::string_view, kDecember> kMonthWords = {
    " January ", " February ", " March ",     " April ",   " May ",      " June ",
    " July ",    " August ",   " September ", " October ", " November ", " December "};

// Positions in the date text "MM-DD-YYYY".
constexpr std::size_t kMonthAt = 0, kDayAt = 3, kYearAt = 6;
constexpr std::size_t kMonthLength = 2, kDayLength = 2, kYearLength = 4;

constexpr int kCentre = 40;

void TrimTrailingBlanks(std::string& text) { text.erase(text.find_last_not_of(' ') + 1); }

}  // namespace

// A line of 80 characters or more would need a column below 1; cutting the
// names keeps the RIN, which identifies the individual, whole.
std::string NameLine(std::string_view surname, std::string_view given1, std::string_view given2,
                     std::string_view given3, std::int32_t rin) {
  std::string names = std::string(surname) + ", " + std::string(given1) + " " +
                      std::string(given2) + " " + std::string(given3);
  TrimTrailingBlanks(names);
  const std::string rin_part = " RIN:" + NumberText(rin);
  if (names.size() + rin_part.size() > kWidestNameLine) {
    names.resize(kWidestNameLine - rin_part.size());
    TrimTrailingBlanks(names);
  }
  return names + rin_part;
}

std::string DateLine(std::string_view date_text) {
  const std::int32_t month = ReadDecimal(date_text.substr(kMonthAt, kMonthLength));
  const std::string_view word =
      month >= 1 && month < kDecember ? kMonthWords[month - 1] : kMonthWords.back();
  return std::string(date_text.substr(kDayAt, kDayLength)) + std::string(word) +
         std::string(date_text.substr(kYearAt, kYearLength));
}

int CentringColumn(std::string_view line) { return kCentre - static_cast<int>(line.size()) / 2; }

}  // namespace tallyroot
