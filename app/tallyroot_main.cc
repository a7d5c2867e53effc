#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "batch/batch_count.h"
#include "batch/batch_options.h"
#include "console/text_console.h"
#include "platform/error_description.h"
#include "platform/error_numbers.h"
#include "platform/files/read_host_options.h"
#include "platform/interruption.h"
#include "platform/printer/printer.h"
#include "platform/run_time_error.h"
#include "platform/terminal/terminal_check.h"
#include "platform/terminal/terminal_ncurses.h"
#include "screen/program.h"

namespace {

std::unique_ptr<tallyroot::Printer> MakePrinter(const tallyroot::HostOptions& options) {
  if (options.printer_target.empty()) return tallyroot::MakeSpoolerPrinter("lp");
  return tallyroot::MakeDevicePrinter(options.printer_target);
}

// How the interactive program ended, once the terminal is restored.
struct Ending {
  std::string farewell;
  std::optional<tallyroot::RunTimeError> error;
  int signal_number = 0;
};

Ending RunOnTerminal(const tallyroot::HostOptions& options,
                     std::unique_ptr<tallyroot::Printer>& printer) {
  Ending ending;
  printer = MakePrinter(options);
  tallyroot::RefuseUnusableTerminal();
  const std::unique_ptr<tallyroot::Terminal> terminal = tallyroot::OpenNcursesTerminal();
  tallyroot::Console console(*terminal, *printer);
  try {
    tallyroot::RunProgram(console);
  } catch (const tallyroot::ProgramEnd& end) {
    ending.farewell = end.farewell;
    ending.error = end.error;
  } catch (const tallyroot::Interruption& interruption) {
    // The unwinding has removed this count's lists; leaving this function
    // restores the terminal.
    ending.signal_number = interruption.signal_number;
  }
  return ending;
}

// A signal ends the count without the screen as it ends the screen's: the
// lists go on the way out, and then the signal ends the program.
int RunBatchCountOrEndBySignal(const tallyroot::BatchCountOptions& batch) {
  tallyroot::NoteEndingSignals();
  try {
    return tallyroot::RunBatchCount(batch);
  } catch (const tallyroot::Interruption& interruption) {
    tallyroot::EndBySignal(interruption.signal_number);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<tallyroot::Printer> printer;
  Ending ending;
  try {
    // Mapping a drive to a relative folder may already fail (the working
    // folder is gone).
    const tallyroot::HostOptions options = tallyroot::ReadHostOptions(argc, argv);
    if (options.exit_status) return *options.exit_status;
    std::optional<int> refused;
    const std::optional<tallyroot::BatchCountOptions> batch =
        tallyroot::BatchCountFromCommandLine(options, refused);
    if (refused) return *refused;
    if (batch) return RunBatchCountOrEndBySignal(*batch);
    ending = RunOnTerminal(options, printer);
  } catch (const std::bad_alloc&) {
    // Out of memory before or after either program ran, where no handler of
    // run-time errors stands.
    std::cerr << "tallyroot: "
              << tallyroot::DescribeError(tallyroot::RunTimeError(tallyroot::kOutOfMemory)) << '\n';
    return 1;
  } catch (const std::exception& error) {
    // The terminal is restored by now: leaving the block closed it.
    std::cerr << "tallyroot: " << error.what() << '\n';
    return 1;
  }
  // Said again on the normal screen, so that a fatal message stays readable
  // after the full screen is gone.
  if (!ending.farewell.empty()) std::cout << ending.farewell << '\n';
  if (printer && !printer->Refusal().empty())
    std::cerr << "tallyroot: " << printer->Refusal() << '\n';
  if (ending.error) std::cerr << "tallyroot: " << tallyroot::DescribeError(*ending.error) << '\n';
  if (ending.signal_number != 0) {
    // Everything is cleaned up by now; the signal ends the program, so that a
    // script that ran it stops as well.
    std::cout.flush();
    tallyroot::EndBySignal(ending.signal_number);
  }
  return ending.error ? 1 : 0;
}
