/*
 * Turns a report's destination into the channel for its copy, and later ends that copy.
 */
#include "count/report_output.h"

namespace tallyroot {

std::optional<Output> CopyOutput(Report& report) {
  if (report.destination == kPrinterAndScreen) return kToPrinter;
  if (report.destination == kFileAndScreen && report.file) return ToFile(*report.file);
  return std::nullopt;
}

void FinishCopy(Console& console, Report& report) {
  if (report.destination == kPrinterAndScreen) EndPrinterDocument(console);
  if (report.file) {
    report.file->file.Close();
    // From here on CopyOutput gives nothing for a file report.
    report.file.reset();
  }
}

}  // namespace tallyroot
