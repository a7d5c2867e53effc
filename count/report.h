#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/menu_window.h"
#include "console/text_console.h"
#include "database/records.h"

namespace tallyroot {

// What the report borrows from the main flow's menus.
struct ReportMenu {
  WindowSpec& window;
  const std::string& footer;
  std::function<void()> draw_backdrop;
};

// Where a report goes: the screen always, and a copy to the printer or a
// report file.
inline constexpr std::int16_t kScreenOnly = 1;
inline constexpr std::int16_t kPrinterAndScreen = 2;
inline constexpr std::int16_t kFileAndScreen = 3;

// One report: where it goes and, for "File and Screen", the open file.
struct Report {
  std::int16_t destination = kScreenOnly;
  std::unique_ptr<FileChannel> file;
};

// Asks for the output destination (Cancel returns at once; Return to System
// and Esc end the program) and, for "File and Screen", the report file
// (PRINT.DAT in `folder` when none is typed; a database file is refused with
// 70). Then writes the header of `individual` and today's date, runs the walk
// and returns after the key that ends the report.
void ProduceReport(Console& console, const ReportMenu& menu, std::string_view folder,
                   std::int32_t rin, std::int32_t highest_rin, const IndividualRecord& individual,
                   MarriageRecord& marriage);

// Opens the report file: PRINT.DAT in `folder` when no name is typed, else
// the typed name, refused with 70 when it names a list in `folder` or one of
// its database files.
std::unique_ptr<FileChannel> OpenReportFile(std::string_view folder,
                                            const std::optional<std::string>& typed);

// One line for generation n with `count` entries out of 2^(n-1).
void ReportGeneration(Console& console, Report& report, std::int16_t generation,
                      std::int32_t count);
// The closing lines; the copy is finished (the file closed, the printed
// report sent) before the wait for a key.
void ReportLastGeneration(Console& console, Report& report, std::int16_t generation,
                          std::int32_t total);
// "There are no parents for RIN", in the copy and then on the screen, and
// the wait for a key; the copy is finished before the wait.
void ReportNoParents(Console& console, Report& report, std::int32_t rin);

}  // namespace tallyroot
