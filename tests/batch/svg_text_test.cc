#include "batch/svg_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyroot {
namespace {

TEST(SvgText, GroupsFiguresAndWritesSharesInPercent) {
  const struct {
    std::string digits;
    std::string grouped;
  } figures[] = {{"0", "0"},
                 {"999", "999"},
                 {"1000", "1,000"},
                 {"262142", "262,142"},
                 {"-1234567", "-1,234,567"},
                 {"1267650600228229401496703205376", "1,267,650,600,228,229,401,496,703,205,376"}};
  for (const auto& figure : figures) EXPECT_EQ(GroupedDigits(figure.digits), figure.grouped);
  EXPECT_EQ(Grouped(4094), "4,094");
  const struct {
    const char* fraction;
    const char* percent;
  } shares[] = {{"0.280000", "28.0%"},  {"0.994626", "99.5%"},  {"0.000000", "0.0%"},
                {"1.000000", "100.0%"}, {"0.999950", "100.0%"}, {"0.664773", "66.5%"},
                {"0.000499", "0.0%"},   {"0.000500", "0.1%"}};
  for (const auto& share : shares) EXPECT_EQ(SharePercent(share.fraction), share.percent);
  EXPECT_EQ(Xml("Lee <b>&amp;</b> \"Kit\""), "Lee &lt;b&gt;&amp;amp;&lt;/b&gt; &quot;Kit&quot;");
}

// A title too long for its line is set smaller, then wrapped between words;
// a word too long for any line is cut with an ellipsis. Nothing is estimated
// wider than the room, and no word is lost until one must be cut.
TEST(SvgText, ALongTitleShrinksThenWrapsWithinItsWidth) {
  const FittedText short_one = FitText("Ancestors of Ann Lee (RIN 1)", 400, 18, 12, true);
  EXPECT_EQ(short_one.size, 18);
  EXPECT_EQ(short_one.lines.size(), 1U);

  const std::string wide = "Ancestors of WWWWWWWWWWWWWWWMW Wolkenstein-Wartenberg (RIN 1)";
  const FittedText smaller = FitText(wide, 700, 18, 12, true);
  EXPECT_LT(smaller.size, 18);
  EXPECT_EQ(smaller.lines, std::vector<std::string>{wide});

  const FittedText wrapped = FitText(wide, 300, 18, 12, true);
  EXPECT_EQ(wrapped.size, 12);
  std::string joined;
  for (const std::string& line : wrapped.lines) {
    EXPECT_LE(EstimatedWidth(line, wrapped.size, true), 300) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_GT(wrapped.lines.size(), 1U);
  EXPECT_EQ(joined, wide);

  const FittedText cut = FitText("WWWWWWWWWWWWWWWWWWWWWWWWWWWW (RIN 1)", 120, 18, 12, true);
  EXPECT_TRUE(cut.lines.front().ends_with("…")) << cut.lines.front();
  EXPECT_LE(EstimatedWidth(cut.lines.front(), 12, true), 120);
  // A letter beyond ASCII is never estimated narrower than a capital.
  EXPECT_GE(EstimatedWidth("Ö", 10), EstimatedWidth("O", 10));
}

}  // namespace
}  // namespace tallyroot
