#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

// Asks for the output destination, writes the header and runs the walk.
// Returns to the starting-individual menu, or ends the program.
void ProduceReport(Console& console, const ReportMenu& menu, std::string_view folder,
                   std::int32_t rin, std::int32_t highest_rin, const IndividualRecord& individual,
                   MarriageRecord& marriage);

// One line for generation n with `count` entries out of 2^(n-1).
void ReportGeneration(Console& console, Report& report, std::int16_t generation,
                      std::int32_t count);
// The closing lines and the wait for a key; closes the report file.
void ReportLastGeneration(Console& console, Report& report, std::int16_t generation,
                          std::int32_t total);
// "There are no parents for RIN" and the wait for a key; closes the file.
void ReportNoParents(Console& console, Report& report, std::int32_t rin);

}  // namespace tallyroot
