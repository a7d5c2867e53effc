#include "count/report_lines.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "console/number_text.h"
#include "console/screen_conventions.h"
#include "count/report.h"
#include "count/report_header.h"
#include "count/report_output.h"

namespace tallyroot {
namespace {

constexpr int kGenerationColumn = 4;
constexpr int kClosingColumn = 20;

// Up to here 2^(n-1) fits its template, at most with "%" and four extra
// digits. Beyond, it is written exactly as "%2^" and the exponent: its
// digits would run past the line's end, and from generation 1025 on it is
// too large for a double at all.
constexpr int kLastPlainPowerGeneration = 60;

constexpr std::string_view kGenerationTemplate = "###";
constexpr std::string_view kCountTemplate = "######";
constexpr std::string_view kPossibleTemplate = "##############";

// A 64-bit double's precision lies in a count's top three 32-bit words; the
// rest only scale it.
constexpr std::size_t kWordsForDouble = 3;
constexpr int kWordBits = 32;

// A number of a generation line as its template would place it: right-
// aligned in the template's width, whole where it is wider.
std::string InColumn(const std::string& number, std::string_view number_template) {
  if (number.size() >= number_template.size()) return number;
  return std::string(number_template.size() - number.size(), ' ') + number;
}

// A generation line's numbers as written; possible is empty where
// 2^(n-1) is too wide for its column.
struct GenerationNumbers {
  std::string generation;
  std::string count;
  std::string percent;
  std::string possible;
};

void WriteGenerationNumbers(Console& console, Output out, const GenerationNumbers& numbers,
                            int exponent) {
  TabTo(console, out, kGenerationColumn);
  PrintText(console, out, "Generation #", false);
  PrintField(console, out, InColumn(numbers.generation, kGenerationTemplate), false);
  PrintText(console, out, " has ", false);
  PrintField(console, out, InColumn(numbers.count, kCountTemplate), false);
  PrintText(console, out, " for ", false);
  PrintField(console, out, InColumn(numbers.percent, kPercentTemplate), false);
  PrintText(console, out, " percent out of", false);
  if (!numbers.possible.empty()) {
    PrintField(console, out, InColumn(numbers.possible, kPossibleTemplate), true);
  } else {
    PrintText(console, out, "%2^" + std::to_string(exponent), true);
  }
}

// The closing lines' numbers as PrintNumber writes them: a blank for the
// sign, then the digits.
struct ClosingNumbers {
  std::string generation;
  std::string total;
  std::string next_generation;
};

void WriteClosingNumbers(Console& console, Output out, const ClosingNumbers& numbers) {
  EndLine(console, out);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "Generation #", false);
  PrintText(console, out, numbers.generation + " ", false);
  PrintText(console, out, "is the last generation.", true);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "The total number of ancestors is", false);
  PrintText(console, out, numbers.total + " ", true);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "There are no entries in generation #", false);
  PrintText(console, out, numbers.next_generation + " ", true);
}

// The message stands out in the message colours on the screen; the colours
// mean nothing to the copy.
void WriteLoopNumbers(Console& console, Output out, const std::string& generation,
                      const std::string& total) {
  EndLine(console, out);
  SetColor(console, kMessageColours);
  PrintText(console, out, kLoopMessage, false);
  SetColor(console, kNormalColours);
  EndLine(console, out);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "Counting stopped after generation #", false);
  PrintText(console, out, generation + " ", true);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "The total number of ancestors counted is", false);
  PrintText(console, out, total + " ", true);
}

}  // namespace

// count * 100 is exact in a double and scaling by a power of two is exact,
// so this is the quotient of the exact values for every generation.
double PercentOfPossible(std::int16_t generation, std::int32_t count) {
  return std::ldexp(count * 100.0, -(generation - 1));
}

double PercentOfPlaces(std::int32_t generation, const LineCount& count) {
  const std::vector<std::uint32_t> words = count.Words();
  const std::size_t dropped = words.size() > kWordsForDouble ? words.size() - kWordsForDouble : 0;
  double value = 0;
  for (std::size_t i = words.size(); i-- > dropped;)
    value = std::ldexp(value, kWordBits) + words[i];
  return std::ldexp(value * 100.0, static_cast<int>(dropped) * kWordBits - (generation - 1));
}

void WriteHeaderLines(Console& console, Output out, const std::string& name_line,
                      const std::string& date_line) {
  PrintText(console, out, std::string(CentringColumn(name_line), ' ') + name_line, true);
  PrintText(console, out, std::string(CentringColumn(date_line), ' ') + date_line, true);
}

void WriteGenerationLine(Console& console, Output out, std::int16_t generation,
                         std::int32_t count) {
  const int exponent = generation - 1;
  GenerationNumbers numbers{FormatUsing(kGenerationTemplate, generation),
                            FormatUsing(kCountTemplate, count),
                            FormatUsing(kPercentTemplate, PercentOfPossible(generation, count)),
                            {}};
  if (generation <= kLastPlainPowerGeneration) {
    numbers.possible = FormatUsing(kPossibleTemplate, std::ldexp(1.0, exponent));
  }
  WriteGenerationNumbers(console, out, numbers, exponent);
}

void WriteExactGenerationLine(Console& console, Output out, std::int32_t generation,
                              const LineCount& count) {
  const int exponent = generation - 1;
  GenerationNumbers numbers{std::to_string(generation),
                            count.Decimal(),
                            FormatUsing(kPercentTemplate, PercentOfPlaces(generation, count)),
                            {}};
  if (generation <= kLastPlainPowerGeneration) {
    numbers.possible = LineCount::PowerOfTwo(exponent).Decimal();
  }
  WriteGenerationNumbers(console, out, numbers, exponent);
}

void WriteClosingLines(Console& console, Output out, std::int16_t generation, std::int32_t total) {
  WriteClosingNumbers(console, out,
                      {NumberText(generation), NumberText(total), NumberText(generation + 1)});
}

void WriteExactClosingLines(Console& console, Output out, std::int32_t generation,
                            const LineCount& total) {
  WriteClosingNumbers(
      console, out,
      {NumberText(generation), " " + total.Decimal(), NumberText(std::int64_t{generation} + 1)});
}

void WriteLoopLines(Console& console, Output out, std::int16_t generation, std::int32_t total) {
  WriteLoopNumbers(console, out, NumberText(generation), NumberText(total));
}

void WriteExactLoopLines(Console& console, Output out, std::int32_t generation,
                         const LineCount& total) {
  WriteLoopNumbers(console, out, NumberText(generation), " " + total.Decimal());
}

void WriteNoParentsLine(Console& console, Output out, std::string_view who) {
  PrintText(console, out, "There are no parents for " + std::string(who), true);
}

void WriteNoParentsLine(Console& console, Output out, std::int32_t rin) {
  PrintText(console, out, "There are no parents for RIN", false);
  PrintNumber(console, out, rin, true);
}

namespace {

using ClosingWriter = void (*)(Console&, Output, std::int16_t, std::int32_t);

// The end of a walk's report: the closing lines on the screen and in the
// copy, the copy finished before the user is asked for a key, and "Hit
// <Enter>" on the screen alone.
void CloseReport(Console& console, Report& report, ClosingWriter write, std::int16_t generation,
                 std::int32_t total) {
  write(console, kToScreen, generation, total);
  if (const auto copy = CopyOutput(report)) write(console, *copy, generation, total);
  FinishCopy(console, report);
  EndLine(console, kToScreen);
  PrintText(console, kToScreen, "Hit <Enter>", false);
  WaitKeyText(console);
}

}  // namespace

void ReportGeneration(Console& console, Report& report, std::int16_t generation,
                      std::int32_t count) {
  WriteGenerationLine(console, kToScreen, generation, count);
  if (const auto copy = CopyOutput(report)) WriteGenerationLine(console, *copy, generation, count);
}

void ReportLastGeneration(Console& console, Report& report, std::int16_t generation,
                          std::int32_t total) {
  CloseReport(console, report, WriteClosingLines, generation, total);
}

void ReportNoParents(Console& console, Report& report, std::int32_t rin) {
  if (const auto copy = CopyOutput(report)) WriteNoParentsLine(console, *copy, rin);
  FinishCopy(console, report);
  PrintText(console, kToScreen, "There are no parents for RIN", false);
  PrintNumber(console, kToScreen, rin, false);
  PrintText(console, kToScreen, "  Hit <Enter>", false);
  WaitKeyText(console);
}

void ReportAncestryLoop(Console& console, Report& report, std::int16_t generation,
                        std::int32_t total) {
  CloseReport(console, report, WriteLoopLines, generation, total);
}

}  // namespace tallyroot
