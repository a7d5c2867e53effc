/*
 * Checks the two header lines of the report as plain strings, with no console involved. NameLine
 * and DateLine build the text, and CentringColumn turns its length into the screen column where it
 * starts. The name line has a greatest width, and the names give way to keep the RIN whole.
 */
#include "count/report_header.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyroot {
namespace {

TEST(NameLine, JoinsTheNamesAndDropsTrailingBlanksBeforeTheRin) {
  EXPECT_EQ(NameLine("Smith", "John", "Henry", "", 1234), "Smith, John Henry RIN: 1234");
  EXPECT_EQ(NameLine("Smith", "", "", "", 1234), "Smith, RIN: 1234");
  EXPECT_EQ(NameLine("Smith", "John", "Henry", "Paul", 7), "Smith, John Henry Paul RIN: 7");
  // Only blanks at the end go: one inside a name stays.
  EXPECT_EQ(NameLine("van Dyke", "Anna ", "", "", 3), "van Dyke, Anna RIN: 3");
}

TEST(NameLine, LongNamesAreCutSoTheLineStartsInColumnOne) {
  const std::string name(30, 'N');
  const std::string line = NameLine(name, name, name, name, 12345);
  EXPECT_EQ(line.size(), kWidestNameLine);
  EXPECT_EQ(line.substr(line.size() - 11), " RIN: 12345");
  EXPECT_EQ(CentringColumn(line), 1);

  // The 60 letters, the comma and the blank take 62 places and " RIN: 5" takes 7, so 10 of the 20
  // letters G fit into 79.
  const std::string cut = NameLine(std::string(60, 'S'), std::string(20, 'G'), "", "", 5);
  EXPECT_EQ(cut, std::string(60, 'S') + ", " + std::string(10, 'G') + " RIN: 5");
  // 79 characters fit as they are; at 80 the cut ends on the blank after the
  // comma, which goes like any trailing blank.
  EXPECT_EQ(NameLine(std::string(69, 'S'), "G", "", "", 5), std::string(69, 'S') + ", G RIN: 5");
  EXPECT_EQ(NameLine(std::string(70, 'S'), "G", "", "", 5), std::string(70, 'S') + ", RIN: 5");
}

// Months 13 and 00 both come out as December. The column is half of what the text leaves of 80,
// rounded up: 13 characters give 33.5 and so 34, 16 give 32.
TEST(DateLine, DayMonthWordAndYearCentredOnTheLine) {
  const struct {
    const char* date_text;
    const char* line;
    int column;
  } cases[] = {
      {"03-07-1995", "07 March 1995", 34},     {"05-01-2024", "01 May 2024", 35},
      {"09-30-1999", "30 September 1999", 32}, {"12-25-2000", "25 December 2000", 32},
      {"11-11-1918", "11 November 1918", 32},  {"13-01-2000", "01 December 2000", 32},
      {"00-01-2000", "01 December 2000", 32},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateLine(c.date_text), c.line) << c.date_text;
    EXPECT_EQ(CentringColumn(DateLine(c.date_text)), c.column) << c.date_text;
  }
}

}  // namespace
}  // namespace tallyroot
