/*
 * Builds the two header lines of the ancestor report, a name line and a date line, and computes
 * the column that centres each. The record-based functions fetch four name texts through a
 * callback or from the database folder, and the joining and cutting functions turn them into one
 * line. Name lines are cut to fit the width that the centring arithmetic can still place. Nothing
 * is kept between calls.
 */
#include "count/report_header.h"

#include <algorithm>
#include <array>

#include "console/number_text.h"
#include "database/readers.h"
#include "dates/decimal_reading.h"
#include "platform/text/utf8_text.h"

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

// For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text is
// erased.
void TrimTrailingBlanks(std::string& text) { text.erase(text.find_last_not_of(' ') + 1); }

}  // namespace

std::string JoinedNames(std::string_view surname, std::string_view given1, std::string_view given2,
                        std::string_view given3) {
  // The separators are written even for empty names: without a second given name, two blanks stand
  // between the first and the third.
  std::string names = std::string(surname) + ", " + std::string(given1) + " " +
                      std::string(given2) + " " + std::string(given3);
  TrimTrailingBlanks(names);
  return names;
}

// A line of 80 characters or more would need a column below 1; cutting the
// names keeps the RIN, which identifies the individual, whole.
std::string NameLine(std::string_view surname, std::string_view given1, std::string_view given2,
                     std::string_view given3, std::int32_t rin) {
  std::string names = JoinedNames(surname, given1, given2, given3);
  const std::string rin_part = " RIN:" + NumberText(rin);
  if (names.size() + rin_part.size() > kWidestNameLine) {
    // With " RIN: 123", 9 characters, the names keep 70. The cut can fall just after a blank,
    // hence the second trim.
    names.resize(kWidestNameLine - rin_part.size());
    TrimTrailingBlanks(names);
  }
  return names + rin_part;
}

std::string Utf8NameLine(std::string_view names, std::string_view key_part) {
  std::string line(names);
  const std::size_t key_characters = Utf8Characters(key_part);
  // The room is capped at 0 because the subtraction is unsigned and would wrap for a key part
  // wider than the line.
  if (Utf8Characters(line) + key_characters > kWidestNameLine) {
    // The byte where character number (room + 1) starts ends the names.
    const std::size_t room = kWidestNameLine - std::min(key_characters, kWidestNameLine);
    constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < line.size(); ++end) {
      const bool starts =
          (static_cast<unsigned char>(line[end]) & kContinuationMask) != kContinuation;
      // Only bytes that start a character are counted. With room 2, "aéb" stops at "b", so end is
      // 3 bytes and "é" stays whole.
      if (starts && characters++ == room) break;
    }
    line.resize(end);
    TrimTrailingBlanks(line);
  }
  return line + std::string(key_part);
}

namespace {

// The four name texts of an individual, read in their order.
struct NameTexts {
  std::string surname, given1, given2, given3;
};

NameTexts NameTextsOf(const IndividualRecord& individual, const NameTextOf& name_text) {
  NameTexts texts;
  // Separate statements fix the order of the reads; calls written as function arguments could run
  // in any order.
  texts.surname = name_text(individual.surname_node);
  texts.given1 = name_text(individual.given1_node);
  texts.given2 = name_text(individual.given2_node);
  texts.given3 = name_text(individual.given3_node);
  return texts;
}

NameTexts ReadNameTexts(std::string_view folder, const IndividualRecord& individual) {
  return NameTextsOf(individual,
                     [folder](std::int16_t node) { return ReadNameText(folder, node); });
}

}  // namespace

std::string JoinedNamesOf(const IndividualRecord& individual, const NameTextOf& name_text) {
  const NameTexts texts = NameTextsOf(individual, name_text);
  return JoinedNames(texts.surname, texts.given1, texts.given2, texts.given3);
}

std::string ReadJoinedNames(std::string_view folder, const IndividualRecord& individual) {
  const NameTexts texts = ReadNameTexts(folder, individual);
  return JoinedNames(texts.surname, texts.given1, texts.given2, texts.given3);
}

std::string ReadNameLine(std::string_view folder, const IndividualRecord& individual,
                         std::int32_t rin) {
  const NameTexts texts = ReadNameTexts(folder, individual);
  return NameLine(texts.surname, texts.given1, texts.given2, texts.given3, rin);
}

std::string DateLine(std::string_view date_text) {
  const std::int32_t month = ReadDecimal(date_text.substr(kMonthAt, kMonthLength));
  // Month 3 takes entry 2, " March "; 12, 0 and 15 all take the last entry.
  const std::string_view word =
      month >= 1 && month < kDecember ? kMonthWords[month - 1] : kMonthWords.back();
  // substr throws std::out_of_range when the text has fewer than 6 characters.
  return std::string(date_text.substr(kDayAt, kDayLength)) + std::string(word) +
         std::string(date_text.substr(kYearAt, kYearLength));
}

// Half the length rounds down: 79 characters give column 1, 80 give 0.
int CentringColumn(std::string_view line) { return kCentre - static_cast<int>(line.size()) / 2; }

int Utf8CentringColumn(std::string_view line) {
  return kCentre - static_cast<int>(Utf8Characters(line)) / 2;
}

}  // namespace tallyroot
