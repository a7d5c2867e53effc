/*
 * Passes each event of an ancestor walk to the function that writes its lines. ScreenReport hands
 * over the whole Report, so those functions reach both screen and copy, and at the end finish the
 * copy and wait for a key. CopyReport hands over a single Output.
 */
#include "count/report_consumers.h"

#include "count/report_lines.h"

namespace tallyroot {

void ScreenReport::GenerationComplete(std::int16_t generation, std::int32_t count) {
  ReportGeneration(console_, report_, generation, count);
}

void ScreenReport::NoParents(std::int32_t rin) { ReportNoParents(console_, report_, rin); }

void ScreenReport::WalkComplete(std::int16_t last, std::int32_t total) {
  ReportLastGeneration(console_, report_, last, total);
}

void ScreenReport::WalkLooped(std::int16_t last, std::int32_t total) {
  ReportAncestryLoop(console_, report_, last, total);
}

void CopyReport::GenerationComplete(std::int16_t generation, std::int32_t count) {
  WriteGenerationLine(console_, copy_, generation, count);
}

void CopyReport::NoParents(std::int32_t rin) { WriteNoParentsLine(console_, copy_, rin); }

void CopyReport::WalkComplete(std::int16_t last, std::int32_t total) {
  WriteClosingLines(console_, copy_, last, total);
}

// Nothing here finishes `copy_` after the closing lines; that is left to whoever opened it.
void CopyReport::WalkLooped(std::int16_t last, std::int32_t total) {
  WriteLoopLines(console_, copy_, last, total);
}

}  // namespace tallyroot
