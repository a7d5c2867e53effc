/*
 * Collects the figures of a count and draws them as one SVG bar chart when the walk ends, whether
 * complete, looped or stopped by an error. Nothing is written earlier, because the height depends
 * on how many generations came and the scale on the last one. Draw fixes that scale in units_
 * before Row and Axis use it, which keeps bars and ticks in line. The helpers return elements as
 * strings, and the finished picture goes out in a single write.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/batch_formats.h"

namespace tallyroot {

namespace {

// Layout in user units (a pixel at 100%); the chart scales with its viewBox.
constexpr int kWidth = 960;
constexpr int kMargin = 24;
constexpr int kLabelWidth = 64;
// Works out at 88, so the bars end at 608 and the figures beside them start at 624, leaving 336
// units for their text.
constexpr int kBarsLeft = kMargin + kLabelWidth;
constexpr int kBarsWidth = 520;
constexpr int kFiguresLeft = kBarsLeft + kBarsWidth + 16;
// Must clear the legend, whose last line has its baseline at 86 + 28 = 114; the first row starts
// at 120.
constexpr int kHeadingHeight = 120;
constexpr int kAxisHeight = 40;
// Leaves (22 - 14) / 2 = 4 units free above and below each bar.
constexpr int kRowHeight = 22;
constexpr int kBarHeight = 14;
constexpr int kMostTicks = 8;

// Colours that stay apart in grey on paper: dark, middle and light.
constexpr char kDifferentColour[] = "#1f4e79";
constexpr char kRepeatColour[] = "#e69f00";
constexpr char kMissingColour[] = "#d9d9d9";
constexpr char kOutlineColour[] = "#404040";

// Escapes text for use between tags or inside a double-quoted attribute. Going character by
// character means the ampersand of an added entity is not escaped again.
std::string Xml(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Fill(const char* colour) { return std::string("fill=\"") + colour + "\""; }

std::string Outline() { return std::string("fill=\"none\" stroke=\"") + kOutlineColour + "\""; }

// One decimal is enough for a position, so 97.53 is written as 97.5.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Rect(double x, double y, double width, double height, const std::string& style) {
  return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
         "\" height=\"" + Number(height) + "\" " + style + "/>\n";
}

// `text` is escaped but `style` is inserted as it stands, so it must be ready-made attributes. In
// SVG, y is the baseline of the text, not its top.
std::string Text(double x, double y, const std::string& text, const std::string& style = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"" +
         (style.empty() ? "" : " " + style) + ">" + Xml(text) + "</text>\n";
}

// A value's tick label: its digits while they are short, else 2^n.
std::string PowerLabel(int exponent) {
  constexpr int kLongestPlain = 20;
  // Exponent 20 gives 1048576, and 21 gives 2^21.
  if (exponent <= kLongestPlain) return std::to_string(1L << exponent);
  return "2^" + std::to_string(exponent);
}

class SvgSink final : public BatchSink {
 public:
  SvgSink(const BatchWrite& write, const CountSubject& subject)
      : write_(write), subject_(subject) {}

  void Generation(const GenerationFigures& figures, const RinSet& /*individuals*/,
                  const std::vector<std::int32_t>& /*lines_per_rin*/) override {
    // The figures are copied and kept for Draw. The individuals are left out, so asking for a list
    // does not change the chart.
    generations_.push_back(figures);
  }
  void End(const WalkTotals& totals) override { Draw(totals, {}); }
  void Failed(const WalkTotals& so_far, const std::string& error) override {
    Draw(so_far, "Counting stopped by an error: " + error);
  }

 private:
  // The bars share one log scale: a value v stands 1 + log2(v) units from
  // the axis, so 2^(g-1), the possible ancestors of generation g, stands g
  // units out and one line of descent still shows.
  double Position(double value) const {
    // Keeps zero away from log2, which would give minus infinity; a count of 0 has no length. With
    // units_ at 4, a value of 1 stands at 130 and a value of 8 at the full 520.
    if (value < 1) return 0;
    return (1 + std::log2(value)) / units_ * kBarsWidth;
  }

  void Draw(const WalkTotals& totals, std::string note) {
    // A loop is told from the totals, because End passes an empty note for it just as for a
    // complete walk.
    if (totals.ending == WalkEnding::kLoop) {
      note = "Counting stopped after generation " + std::to_string(totals.last_generation) +
             ": the ancestry loops back on itself.";
    }
    // Must come before Row and Axis, which divide by it through Position. The minimum of 2 keeps
    // the divisor above zero when the walk stopped before any generation.
    units_ = std::max<int>(totals.last_generation, 2);
    // The picture grows with the rows: ten generations put the axis at 120 + 10 * 22 = 340 and
    // make the height 340 + 40 + 24 = 404.
    const int axis_top = kHeadingHeight + static_cast<int>(generations_.size()) * kRowHeight;
    const int height = axis_top + kAxisHeight + kMargin;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(kWidth) +
           " " + std::to_string(height) +
           "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n";
    const std::string who = subject_.name + " (RIN " + std::to_string(subject_.rin) + ")";
    svg += "<title>" + Xml("Ancestors of " + who) + "</title>\n";
    // SVG paints in document order, so the white ground has to come before everything else.
    svg += Rect(0, 0, kWidth, height, Fill("#ffffff"));
    svg += Text(kMargin, 32, "Ancestors of " + who, "font-size=\"18\" font-weight=\"bold\"");
    svg += Text(kMargin, 52,
                "Counted " + subject_.date + ": " + std::to_string(totals.lines) +
                    " lines of descent, " + std::to_string(totals.different) +
                    " different ancestors, last generation " +
                    std::to_string(totals.last_generation) + ".");
    if (!note.empty()) svg += Text(kMargin, 70, note, "fill=\"#b00000\"");
    svg += Legend();
    for (std::size_t i = 0; i < generations_.size(); ++i) {
      svg += Row(generations_[i], kHeadingHeight + static_cast<int>(i) * kRowHeight);
    }
    svg += Axis(axis_top);
    svg += "</svg>\n";
    write_(svg);
  }

  std::string Legend() const {
    constexpr int kTop = 86;
    constexpr int kSwatch = 12;
    const struct {
      std::string style;
      const char* text;
    } keys[] = {
        {Fill(kDifferentColour), "different individuals"},
        {Fill(kRepeatColour), "repeats (reached again)"},
        {Fill(kMissingColour), "missing parents"},
        {Outline(), "possible, 2^(g-1)"},
    };
    std::string legend;
    int x = kMargin;
    for (const auto& key : keys) {
      legend += Rect(x, kTop, kSwatch, kSwatch, key.style);
      legend += Text(x + kSwatch + 6, kTop + 10, key.text);
      // The keys start at 24, 214, 404 and 594, so each text must fit in the 190 units less its
      // swatch and gap.
      x += 190;
    }
    return legend + Text(kMargin, kTop + 28,
                         "Bar length on a log scale; the colours share it in proportion.",
                         "font-size=\"10\" fill=\"#606060\"");
  }

  std::string Row(const GenerationFigures& figures, int top) const {
    const double bar_top = top + (kRowHeight - kBarHeight) / 2.0;
    std::string row = Text(kMargin, bar_top + 11, "Gen. " + std::to_string(figures.generation));
    // Added as doubles, so the sum of large counts cannot overflow an integer.
    const double filled = static_cast<double>(figures.different) + figures.repeats +
                          static_cast<double>(figures.missing_parents);
    // The log scale applies to the whole bar, and the parts then divide its length in proportion.
    // With units_ at 4, 3 different and 1 repeat make 4, which is 390 long: 292.5 for the first
    // colour and 97.5 for the second.
    const double length = Position(filled);
    double x = kBarsLeft;
    // The casts give the three pairs one type, without which the braced list could not be looped
    // over.
    for (const auto& [part, colour] :
         {std::pair{static_cast<double>(figures.different), kDifferentColour},
          std::pair{static_cast<double>(figures.repeats), kRepeatColour},
          std::pair{static_cast<double>(figures.missing_parents), kMissingColour}}) {
      // Also avoids dividing by zero: when all three counts are 0, no part gets as far as the
      // division by `filled`.
      if (part <= 0) continue;
      const double width = length * part / filled;
      row += Rect(x, bar_top, width, kBarHeight, Fill(colour));
      x += width;
    }
    // 1 + log2(2^(g-1)) is simply g, so the power itself need not be computed. The outline follows
    // the colours so that it stays visible on top of them.
    const double possible = static_cast<double>(figures.generation) / units_ * kBarsWidth;
    row += Rect(kBarsLeft, bar_top, possible, kBarHeight, Outline());
    row += Text(kFiguresLeft, bar_top + 11,
                std::to_string(figures.lines) + " lines: " + std::to_string(figures.different) +
                    " different, " + std::to_string(figures.repeats) + " repeats, " +
                    std::to_string(figures.missing_parents) + " missing");
    return row;
  }

  std::string Axis(int top) const {
    std::string axis = "<line x1=\"" + std::to_string(kBarsLeft) + "\" y1=\"" +
                       std::to_string(top) + "\" x2=\"" + std::to_string(kBarsLeft + kBarsWidth) +
                       "\" y2=\"" + std::to_string(top) + "\" stroke=\"" + kOutlineColour +
                       "\"/>\n";
    // Rounds up so that at most kMostTicks ticks appear: 30 units give (30 + 7) / 8 = 4, with
    // ticks at exponents 0, 4 and so on to 28.
    const int step = std::max(1, (units_ + kMostTicks - 1) / kMostTicks);
    for (int exponent = 0; exponent < units_; exponent += step) {
      // Uses Position like the bars do, so exponent e stands e + 1 units out and the tick for
      // 2^(g-1) meets the outline's end in generation g.
      const double x = kBarsLeft + Position(std::ldexp(1.0, exponent));
      axis += "<line x1=\"" + Number(x) + "\" y1=\"" + std::to_string(top) + "\" x2=\"" +
              Number(x) + "\" y2=\"" + std::to_string(top + 5) + "\" stroke=\"" + kOutlineColour +
              "\"/>\n";
      axis += Text(x, top + 18, PowerLabel(exponent), "text-anchor=\"middle\" font-size=\"10\"");
    }
    return axis + Text(kBarsLeft, top + 34, "ancestors (log scale)", "font-size=\"10\"");
  }

  BatchWrite write_;
  CountSubject subject_;
  std::vector<GenerationFigures> generations_;
  int units_ = 2;
};

}  // namespace

std::unique_ptr<BatchSink> MakeSvgSink(const BatchWrite& write, const CountSubject& subject) {
  return std::make_unique<SvgSink>(write, subject);
}

}  // namespace tallyroot
