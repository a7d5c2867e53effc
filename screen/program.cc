#include "screen/program.h"

#include <new>

#include "console/end_program.h"
#include "console/menu_texts.h"
#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "screen/error_recovery.h"
#include "screen/main_flow.h"
#include "screen/program_state.h"

namespace tallyroot {

void RunProgram(Console& console) {
  console.error_recovery = [&console](const RunTimeError& error) { ErrorRecovery(console, error); };
  ProgramState state;
  state.footer = MenuFooter();
  try {
    for (;;) {
      ChooseDatabase(console, state);
      IdentifyStartingIndividual(console, state);
    }
  } catch (const RunTimeError& error) {
    // Every run-time failure but the printer's unwinds to here, with the
    // screen as the failure left it. Printer failures are retried where the
    // output is made; should one arrive here all the same, ErrorRecovery
    // returns after its message, and there is nothing left here to retry.
    ErrorRecovery(console, error);
    EndProgram(console, error);
  } catch (const std::bad_alloc&) {
    // Out of memory is one more numbered failure; the unwinding has freed
    // what the failed operation held, so the message can still be shown.
    const RunTimeError error(kOutOfMemory);
    ErrorRecovery(console, error);
    EndProgram(console, error);
  }
}

}  // namespace tallyroot
