#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallyroot {

// Text for the svg and html forms: escaped, with figures as a reader writes
// them, and measured well enough to keep it inside its box.

// `text` with &, <, > and " escaped for XML and HTML.
std::string Xml(std::string_view text);

// A coordinate with one decimal.
std::string Number(double value);

// A whole number in groups of three digits: 262,142.
std::string Grouped(std::int64_t value);
// The same for a number given as its decimal digits, of any length.
std::string GroupedDigits(std::string_view digits);

// A share given as a decimal fraction ("0.280000") in percent with one
// decimal ("28.0%"), rounded halves up.
std::string SharePercent(std::string_view fraction);

// A generous estimate of the width of `text` in DejaVu Sans at `size`,
// letter by letter: wide capitals, narrow strokes, and every letter beyond
// ASCII as wide as an M, so that it is never short.
double EstimatedWidth(std::string_view text, double size, bool bold = false);

// `text` cut to its longest start that, with an ellipsis, is at most `width`
// wide at `size`; empty when not even one letter fits.
std::string Shortened(std::string_view text, double size, double width, bool bold = false);

// A line of text set to fit `width`: as large as `largest`, else smaller
// down to `smallest`, then wrapped between words into as many lines as it
// takes, a word too long for any line shortened.
struct FittedText {
  double size = 0;
  std::vector<std::string> lines;
};
FittedText FitText(std::string_view text, double width, double largest, double smallest,
                   bool bold = false);

}  // namespace tallyroot
