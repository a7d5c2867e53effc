#include "batch/row_writers.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyroot {
namespace {

// A csv field is quoted when it holds a comma or a double quote, with each
// quote doubled (RFC 4180); a json string escapes its quotes and
// backslashes. Fields with a quote but no comma occur in no form yet (every
// name is joined with ", "), so the rule is shown here directly.
TEST(RowWriters, CsvQuotesCommasAndQuotesAndJsonEscapesQuotesAndBackslashes) {
  const struct {
    std::string text;
    std::string csv;
    std::string json;
  } cases[] = {
      {"plain", "plain", R"("plain")"},
      {"Lee, Kit", R"("Lee, Kit")", R"("Lee, Kit")"},
      {R"(say "hi")", R"("say ""hi""")", R"("say \"hi\"")"},
      {R"(back\slash)", R"(back\slash)", R"("back\\slash")"},
      {R"(O"Hara\Bell, Ann)", R"("O""Hara\Bell, Ann")", R"("O\"Hara\\Bell, Ann")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CsvField(c.text), c.csv) << c.text;
    EXPECT_EQ(JsonString(c.text), c.json) << c.text;
  }
}

}  // namespace
}  // namespace tallyroot
