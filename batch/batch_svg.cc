/*
 * Draws a count's ancestors as one SVG picture: a horizontal bar per generation, split into new,
 * already reached, unknown and ended places, with a heading and legend above and a percentage axis
 * below. The sink stores the generations' figures as they arrive and writes nothing until the walk
 * ends. End, Failed and Interrupted then all lead to Draw, which works out the heights from the
 * notes and rows, builds the document as a string and hands it on in a single write. The
 * generations must therefore have arrived before the ending call.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "batch/batch_formats.h"
#include "batch/svg_text.h"

namespace tallyroot {

namespace {

// Layout in user units (a pixel at 100%); the chart scales with its viewBox.
constexpr int kWidth = 960;
constexpr int kMargin = 24;
constexpr int kLabelWidth = 64;
// The bars start at 24 + 64 = 88 and are 960 - 88 - 24 = 848 wide, so their right edge is at 936,
// one margin short of the picture's edge.
constexpr int kBarsLeft = kMargin + kLabelWidth;
constexpr int kBarsWidth = kWidth - kBarsLeft - kMargin;
constexpr int kHeadingHeight = 150;
constexpr int kAxisHeight = 40;
// Within its row the bar runs from 2 to 16 and the caption's baseline is at 28, so a change to the
// bar's height or to the offsets in Row must still fit in 34.
constexpr int kRowHeight = 34;
constexpr int kBarHeight = 14;
constexpr int kTitleSize = 18;
constexpr int kSmallestTitleSize = 10;
// Deeper generations are counted but not drawn: past 100 the bars are all
// ended lines, and the chart would grow without bound.
constexpr std::size_t kMostRows = 100;
// A part too small to see is still drawn this wide, taken from the ended
// lines, so that every count with a label has a mark.
constexpr double kThinnest = 1.0;

// Colours that stay apart in grey on paper, darkest first.
constexpr char kNewColour[] = "#1f4e79";
constexpr char kBeforeColour[] = "#e69f00";
constexpr char kUnknownColour[] = "#8c8c8c";
constexpr char kEndedColour[] = "#eeeeee";
constexpr char kOutlineColour[] = "#404040";

std::string Fill(const char* colour) { return std::string("fill=\"") + colour + "\""; }

std::string Outline() { return std::string("fill=\"none\" stroke=\"") + kOutlineColour + "\""; }

std::string Rect(double x, double y, double width, double height, const std::string& style) {
  return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
         "\" height=\"" + Number(height) + "\" " + style + "/>\n";
}

// The text is escaped here, so callers pass it plain; the style goes in as it is and must already
// be well-formed attributes.
std::string Text(double x, double y, const std::string& text, const std::string& style = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"" +
         (style.empty() ? "" : " " + style) + ">" + Xml(text) + "</text>\n";
}

// "1 line", "2 lines".
std::string Counted(const LineCount& count, const char* one, const char* many) {
  return GroupedDigits(count.Decimal()) + " " + (count == 1 ? one : many);
}

// A generation's places as digits while they are short, else as 2^n.
std::string PlacesText(std::int32_t generation, PossibleAncestors& possible) {
  constexpr int kLongestPlain = 40;
  // Generation 41 has 2^40 places and is still written out; generation 42 becomes "2^41".
  if (generation - 1 <= kLongestPlain) return GroupedDigits(possible.For(generation));
  return "2^" + std::to_string(generation - 1);
}

class SvgSink final : public BatchSink {
 public:
  SvgSink(const BatchWrite& write, const CountSubject& subject)
      : write_(write), subject_(subject) {}

  void Generation(const GenerationFigures& figures,
                  const std::vector<PersonLines>& /*individuals*/) override {
    // Past the limit the figures are dropped here, and Draw notices the gap by comparing the
    // totals' last generation with the rows kept.
    if (generations_.size() < kMostRows) generations_.push_back(figures);
  }
  void End(const WalkTotals& totals) override { Draw(totals, {}); }
  void Failed(const WalkTotals& so_far, const std::string& error) override {
    Draw(so_far, ErrorSentence(error));
  }
  void Interrupted(const WalkTotals& so_far, const std::string& signal) override {
    Draw(so_far, SignalSentence(signal));
  }

 private:
  void Draw(const WalkTotals& totals, const std::string& error) {
    std::vector<std::string> notes;
    if (!error.empty()) notes.push_back(error);
    if (totals.ending == WalkEnding::kLoop) {
      notes.push_back(LoopSentence(totals.last_generation));
    }
    // The first row is generation 2, so n rows reach generation n + 1: with 100 rows a last
    // generation of 101 adds no note, while 102 adds "Only generations 2 to 101 are drawn".
    if (totals.last_generation - 1 > static_cast<int>(generations_.size())) {
      notes.push_back("Only generations 2 to " + std::to_string(generations_.size() + 1) +
                      " are drawn; the count reached generation " +
                      std::to_string(totals.last_generation) + ".");
    }
    const std::string title = "Ancestors of " + subject_.name + " " + SubjectKeyText(subject_);
    // A long name is set smaller, and where that is not enough, on more lines.
    const FittedText fitted =
        FitText(title, kWidth - 2 * kMargin, kTitleSize, kSmallestTitleSize, true);
    // Only lines after the first need extra room: two lines at size 10 give 12.5, rounded up to
    // 13, and one line gives 0. Everything below the title moves down by this amount.
    const int title_extra = static_cast<int>(
        std::ceil(fitted.size * 1.25 * static_cast<double>(fitted.lines.size() - 1)));
    const int notes_height = static_cast<int>(notes.size()) * 16 + title_extra;
    // Each note pushes the rows down 16 units. With five rows, no notes and a one-line title, the
    // rows start at 150, the axis is at 320 and the height is 384.
    const int rows_top = kHeadingHeight + notes_height;
    const int axis_top = rows_top + static_cast<int>(generations_.size()) * kRowHeight;
    const int height = axis_top + kAxisHeight + kMargin;

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(kWidth) +
           " " + std::to_string(height) +
           "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n";
    svg += "<title>" + Xml(title) + "</title>\n";
    svg += Rect(0, 0, kWidth, height, Fill("#ffffff"));
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
      svg += Text(kMargin, 32 + fitted.size * 1.25 * static_cast<double>(i), fitted.lines[i],
                  "font-size=\"" + Number(fitted.size) + "\" font-weight=\"bold\"");
    }
    svg += Text(kMargin, 54 + title_extra,
                "Counted " + subject_.date + ": " +
                    Counted(totals.lines, "line of descent", "lines of descent") + ", " +
                    Counted(totals.different, "different ancestor", "different ancestors") + ", " +
                    Counted(totals.lines - totals.different, "repeat", "repeats") +
                    ", last generation " + Grouped(totals.last_generation) + ".");
    svg +=
        Text(kMargin, 72 + title_extra,
             "Equivalent complete generations " + totals.ecg + ", complete generations " +
                 Grouped(totals.complete_generations) + ", pedigree completeness (4 generations) " +
                 SharePercent(totals.pci4) + ", collapse " + SharePercent(totals.collapse) + ", " +
                 Counted(totals.brick_walls, "brick wall", "brick walls") + ".",
             "font-size=\"11\"");
    for (std::size_t i = 0; i < notes.size(); ++i) {
      svg += Text(kMargin, 90 + title_extra + 16 * static_cast<double>(i), notes[i],
                  "fill=\"#b00000\"");
    }
    // The legend is placed upwards from the rows, so it stays below the notes however many there
    // are; its caption's baseline is 8 units above the first row.
    svg += Legend(rows_top - 34);
    for (std::size_t i = 0; i < generations_.size(); ++i) {
      svg += Row(generations_[i], rows_top + static_cast<int>(i) * kRowHeight);
    }
    svg += Axis(axis_top);
    svg += "</svg>\n";
    write_(svg);
  }

  static std::string Legend(int top) {
    constexpr int kSwatch = 12;
    const struct {
      const char* colour;
      const char* text;
    } keys[] = {
        {kNewColour, "new (first reached here)"},
        {kBeforeColour, "reached before"},
        {kUnknownColour, "parent unknown"},
        {kEndedColour, "line ended (the place below is empty)"},
    };
    std::string legend;
    int x = kMargin;
    for (const auto& key : keys) {
      legend += Rect(x, top, kSwatch, kSwatch, Fill(key.colour) + " stroke=\"#808080\"");
      legend += Text(x + kSwatch + 6, top + 10, key.text);
      x += 200;
    }
    return legend + Text(kMargin, top + 26,
                         "Each bar is all 2^(g-1) places of its generation, shared in proportion.",
                         "font-size=\"10\" fill=\"#606060\"");
  }

  std::string Row(const GenerationFigures& figures, int top) {
    const double bar_top = top + 2;
    std::string row = Text(kMargin, bar_top + 11, "Gen. " + Grouped(figures.generation));
    // Generation g has 2^(g-1) places, so in generation 3 the 848 units stand for 4 places. With 2
    // new individuals and 1 unknown parent there, the parts take 424 and 212 units and the
    // remaining 212 show as ended.
    const double places = std::ldexp(1.0, figures.generation - 1);
    const double parts[] = {static_cast<double>(figures.new_individuals),
                            (figures.lines - figures.new_individuals).Approximate(),
                            figures.missing_parents.Approximate()};
    const char* const colours[] = {kNewColour, kBeforeColour, kUnknownColour};
    // The whole bar is first painted as ended, so that share needs no part of its own: it is
    // whatever the parts leave uncovered.
    row += Rect(kBarsLeft, bar_top, kBarsWidth, kBarHeight, Fill(kEndedColour));
    double x = kBarsLeft;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
      // Without this skip an empty part would be raised to the least width and show a mark for
      // nothing.
      if (parts[i] <= 0) continue;
      // One line among the 1024 places of generation 11 would be 0.83 units wide and is drawn as
      // 1. Widened parts can add up to more than the bar, so both the width and the next start are
      // held at the right edge.
      const double width = std::max(kThinnest, kBarsWidth * parts[i] / places);
      row += Rect(x, bar_top, std::min(width, kBarsLeft + kBarsWidth - x), kBarHeight,
                  Fill(colours[i]));
      x = std::min<double>(x + width, kBarsLeft + kBarsWidth);
    }
    row += Rect(kBarsLeft, bar_top, kBarsWidth, kBarHeight, Outline());
    const LineCount before = figures.lines - figures.new_individuals;
    row += Text(kBarsLeft, bar_top + kBarHeight + 12,
                PlacesText(figures.generation, possible_) +
                    " places: " + Counted(figures.lines, "line", "lines") + " (" +
                    Grouped(figures.new_individuals) + " new, " + GroupedDigits(before.Decimal()) +
                    " reached before), " + GroupedDigits(figures.missing_parents.Decimal()) +
                    " parent unknown, " + GroupedDigits(LineEndedText(figures)) + " line ended",
                "font-size=\"10\"");
    return row;
  }

  static std::string Axis(int top) {
    constexpr int kTicks = 4;
    std::string axis = "<line x1=\"" + std::to_string(kBarsLeft) + "\" y1=\"" +
                       std::to_string(top) + "\" x2=\"" + std::to_string(kBarsLeft + kBarsWidth) +
                       "\" y2=\"" + std::to_string(top) + "\" stroke=\"" + kOutlineColour +
                       "\"/>\n";
    for (int tick = 0; tick <= kTicks; ++tick) {
      // The five ticks fall at 88, 300, 512, 724 and 936, the last on the bars' right edge.
      const double x = kBarsLeft + static_cast<double>(kBarsWidth) * tick / kTicks;
      axis += "<line x1=\"" + Number(x) + "\" y1=\"" + std::to_string(top) + "\" x2=\"" +
              Number(x) + "\" y2=\"" + std::to_string(top + 5) + "\" stroke=\"" + kOutlineColour +
              "\"/>\n";
      axis += Text(x, top + 18, std::to_string(100 * tick / kTicks) + "%",
                   "text-anchor=\"middle\" font-size=\"10\"");
    }
    return axis + Text(kBarsLeft, top + 34, "share of the generation's places", "font-size=\"10\"");
  }

  BatchWrite write_;
  CountSubject subject_;
  std::vector<GenerationFigures> generations_;
  PossibleAncestors possible_;
};

}  // namespace

// The copied write function may still refer to its output, as the one from WriteClearingProgress
// does, so that output must outlive the sink.
std::unique_ptr<BatchSink> MakeSvgSink(const BatchWrite& write, const CountSubject& subject) {
  return std::make_unique<SvgSink>(write, subject);
}

}  // namespace tallyroot
