#include "count/report.h"

#include <optional>
#include <string>
#include <vector>

#include "console/end_program.h"
#include "console/menu_texts.h"
#include "console/screen_conventions.h"
#include "count/guarded_files.h"
#include "count/report_header.h"
#include "count/report_lines.h"
#include "count/report_output.h"
#include "count/walk_ancestors.h"
#include "database/readers.h"
#include "platform/files/dos_path.h"
#include "platform/files/file_identity.h"

namespace tallyroot {
namespace {

const std::string kDestinationTitle = " What is the location of the output?";
const std::vector<std::string> kDestinationItems = {
    MenuItem("1.  Screen only"), MenuItem("2.  Printer and Screen"),
    MenuItem("3.  File and Screen"), MenuItem("4.  Cancel"), MenuItem("0.  Return to System")};
constexpr std::int16_t kCancel = 4;

constexpr int kFilePromptRow = 18, kFilePromptColumn = 15;
constexpr int kNameLineRow = 1, kDateLineRow = 2;
constexpr std::string_view kDefaultReportFile = "PRINT.DAT";

// Destination 1, 2 or 3; nothing for Cancel. Return to System and Esc end
// the program.
std::optional<std::int16_t> AskDestination(Console& console, const ReportMenu& menu) {
  menu.window.left_column = static_cast<std::int16_t>(MenuLeftColumn(kDestinationTitle));
  menu.window.selection = 1;
  MenuWindow(console, menu.window, kDestinationItems, kDestinationTitle, menu.footer);
  menu.draw_backdrop();
  const std::int16_t selection = menu.window.selection;
  if (selection == kCancel) return std::nullopt;
  if (selection < kScreenOnly || selection > kFileAndScreen) EndProgram(console);
  return selection;
}

// The typed name is used as it stands, so a bare file name lands in the
// working folder, not in the database folder. Nothing typed is the default
// report file in the database folder.
std::optional<std::string> AskReportFile(Console& console) {
  Locate(console, kFilePromptRow, kFilePromptColumn);
  std::string typed = InputLine(console, "Location and name of file: ");
  Locate(console, kFilePromptRow, 1);
  SetColor(console, kBackdropColours);
  PrintText(console, kToScreen, std::string(kScreenColumns, ' '), false);
  if (typed.empty()) return std::nullopt;
  return typed;
}

}  // namespace

// The default report file stands in the database folder, which others may
// be able to write, so it is made new like the lists. A typed name is the
// user's choice and is written as it is, except into the database files and
// the lists (see count/guarded_files.h). The name is checked by the file its
// links end at, before anything is created through them, and the file again
// as opened, so a hard link or a name changed after it was typed cannot slip
// by.
std::unique_ptr<FileChannel> OpenReportFile(std::string_view folder,
                                            const std::optional<std::string>& typed) {
  if (!typed) {
    return std::make_unique<FileChannel>(
        NewFileName{std::string(folder) + std::string(kDefaultReportFile)});
  }
  RefuseGuardedName(folder, *typed);
  return std::make_unique<FileChannel>(*typed, [&](const FileIdentity& opened) {
    RefuseGuardedFile(folder, opened, HostPath(*typed));
  });
}

namespace {

// Both lines centred in the message colours on rows 1 and 2; the copy
// carries the centring as blanks in front.
void WriteHeader(Console& console, Report& report, const std::string& name_line,
                 const std::string& date_line) {
  SetColor(console, kMessageColours);
  Locate(console, kNameLineRow, CentringColumn(name_line));
  PrintText(console, kToScreen, name_line, true);
  Locate(console, kDateLineRow, CentringColumn(date_line));
  PrintText(console, kToScreen, date_line, true);
  if (const auto copy = CopyOutput(report)) WriteHeaderLines(console, *copy, name_line, date_line);
  SetColor(console, kNormalColours);
}

}  // namespace

void ProduceReport(Console& console, const ReportMenu& menu, std::string_view folder,
                   std::int32_t rin, std::int32_t highest_rin, const IndividualRecord& individual,
                   MarriageRecord& marriage) {
  const std::optional<std::int16_t> destination = AskDestination(console, menu);
  if (!destination) return;
  Report report;
  report.destination = *destination;
  if (report.destination == kFileAndScreen) {
    report.file = OpenReportFile(folder, AskReportFile(console));
  }
  if (report.destination == kPrinterAndScreen) GuardPrinterTarget(console.printer, folder);

  SetColor(console, kNormalColours);
  ClearScreen(console);
  WriteHeader(console, report, ReadNameLine(folder, individual, rin), DateLine(DateText(console)));

  // The walk reads ancestors into its own buffer: the starting individual's
  // record stays as the main flow read it.
  IndividualRecord ancestor;
  WalkAncestors(console, report, folder, rin, highest_rin, individual.parents_marriage, ancestor,
                marriage);
}

}  // namespace tallyroot
