#include "gedcom/xref_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyroot {
namespace {

TEST(XrefTable, EachNameHasOneNumberHoweverItIsSpelt) {
  // Letters and counters (with and without leading zeros), names too long or
  // too unlike a counter for the arrays, and ones that differ only in case.
  const std::vector<std::string> names = {
      "I1",
      "I01",
      "I001",
      "I10",
      "1",
      "01",
      "I",
      "i1",
      "F1",
      "I1x",
      "I152733931767",
      "I4194303",
      "I4194304",
      "ABCDEFGHI1",
      "X Y1",
      "NoTe",
      "NoTe ref",
      "VERYLONGLETTERS12",
      "A1B2",
      "",
  };
  XrefTable table;
  std::vector<std::uint32_t> numbers;
  for (const std::string& name : names) numbers.push_back(table.Number(name));
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(numbers[i], i) << names[i];
    EXPECT_EQ(table.Number(names[i]), i) << names[i];
    EXPECT_EQ(table.Name(numbers[i]), names[i]);
  }
}

TEST(XrefTable, StaysRightAsItGrows) {
  XrefTable table;
  // Counters in many runs (more than the arrays take) and hashed names.
  const auto name = [](int i) {
    return std::string(1, static_cast<char>('A' + i % 11)) + std::to_string(i) +
           (i % 3 == 0 ? "-x" : "");
  };
  for (int i = 0; i < 50000; ++i) ASSERT_EQ(table.Number(name(i)), static_cast<std::uint32_t>(i));
  for (int i = 0; i < 50000; ++i) ASSERT_EQ(table.Number(name(i)), static_cast<std::uint32_t>(i));
  EXPECT_EQ(table.size(), 50000U);
}

TEST(XrefTable, ACounterMetBeforeTheArraysReachItKeepsItsNumber) {
  XrefTable table;
  const std::uint32_t far = table.Number("I90000");
  for (int i = 1; i <= 30000; ++i) table.Number("I" + std::to_string(i));
  EXPECT_EQ(table.Number("I90000"), far);
  EXPECT_EQ(table.size(), 30001U);  // I90000 and I1 to I30000, each once
}

}  // namespace
}  // namespace tallyroot
