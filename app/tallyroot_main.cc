#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/batch_count.h"
#include "app/program.h"
#include "console/text_console.h"
#include "platform/host_options.h"
#include "platform/printer.h"
#include "platform/run_time_error.h"
#include "platform/terminal_check.h"
#include "platform/terminal_ncurses.h"

namespace {

std::unique_ptr<tallyroot::Printer> MakePrinter(const tallyroot::HostOptions& options) {
  if (options.printer_target.empty()) return tallyroot::MakeSpoolerPrinter("lp");
  return tallyroot::MakeDevicePrinter(options.printer_target);
}

}  // namespace

int main(int argc, char** argv) {
  std::string farewell;
  try {
    // Mapping a drive to a relative folder may already fail (the working
    // folder is gone).
    const tallyroot::HostOptions options = tallyroot::ReadHostOptions(argc, argv);
    if (options.exit_status) return *options.exit_status;
    if (options.batch) return tallyroot::RunBatchCount(*options.batch);
    const std::unique_ptr<tallyroot::Printer> printer = MakePrinter(options);
    tallyroot::RefuseUnusableTerminal();
    const std::unique_ptr<tallyroot::Terminal> terminal = tallyroot::OpenNcursesTerminal();
    tallyroot::Console console(*terminal, *printer);
    try {
      tallyroot::RunProgram(console);
    } catch (const tallyroot::ProgramEnd& end) {
      farewell = end.farewell;
    }
  } catch (const std::exception& error) {
    // The terminal is restored by now: leaving the block closed it.
    std::cerr << "tallyroot: " << error.what() << '\n';
    return 1;
  }
  // Said again on the normal screen, so that a fatal message stays readable
  // after the full screen is gone.
  if (!farewell.empty()) std::cout << farewell << '\n';
  return 0;
}
