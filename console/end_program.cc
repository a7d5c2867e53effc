#include "console/end_program.h"

#include "platform/run_time_error.h"

namespace tallyroot {

void EndProgram(Console& console) {
  ClearScreen(console);
  throw ProgramEnd{};
}

}  // namespace tallyroot
