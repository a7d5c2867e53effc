#include "count/report_lines.h"

#include <cmath>
#include <string>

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

}  // namespace

// count * 100 is exact in a double and scaling by a power of two is exact,
// so this is the quotient of the exact values for every generation.
double PercentOfPossible(std::int16_t generation, std::int32_t count) {
  return std::ldexp(count * 100.0, -(generation - 1));
}

void WriteHeaderLines(Console& console, Output out, const std::string& name_line,
                      const std::string& date_line) {
  PrintText(console, out, std::string(CentringColumn(name_line), ' ') + name_line, true);
  PrintText(console, out, std::string(CentringColumn(date_line), ' ') + date_line, true);
}

void WriteGenerationLine(Console& console, Output out, std::int16_t generation,
                         std::int32_t count) {
  const int exponent = generation - 1;
  TabTo(console, out, kGenerationColumn);
  PrintText(console, out, "Generation #", false);
  PrintUsing(console, out, "###", generation, false);
  PrintText(console, out, " has ", false);
  PrintUsing(console, out, "######", count, false);
  PrintText(console, out, " for ", false);
  PrintUsing(console, out, kPercentTemplate, PercentOfPossible(generation, count), false);
  PrintText(console, out, " percent out of", false);
  if (generation <= kLastPlainPowerGeneration) {
    PrintUsing(console, out, "##############", std::ldexp(1.0, exponent), true);
  } else {
    PrintText(console, out, "%2^" + std::to_string(exponent), true);
  }
}

void WriteClosingLines(Console& console, Output out, std::int16_t generation, std::int32_t total) {
  EndLine(console, out);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "Generation #", false);
  PrintNumber(console, out, generation, false);
  PrintText(console, out, "is the last generation.", true);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "The total number of ancestors is", false);
  PrintNumber(console, out, total, true);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "There are no entries in generation #", false);
  PrintNumber(console, out, generation + 1, true);
}

// The message stands out in the message colours on the screen; the colours
// mean nothing to the copy.
void WriteLoopLines(Console& console, Output out, std::int16_t generation, std::int32_t total) {
  EndLine(console, out);
  SetColor(console, kMessageColours);
  PrintText(console, out, kLoopMessage, false);
  SetColor(console, kNormalColours);
  EndLine(console, out);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "Counting stopped after generation #", false);
  PrintNumber(console, out, generation, true);
  TabTo(console, out, kClosingColumn);
  PrintText(console, out, "The total number of ancestors counted is", false);
  PrintNumber(console, out, total, true);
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
