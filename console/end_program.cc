/*
 * Ends the program by throwing ProgramEnd with an empty farewell.
 */
#include "console/end_program.h"

#include <utility>

namespace tallyroot {

void EndProgram(Console& console, std::optional<RunTimeError> error) {
  ClearScreen(console);
  throw ProgramEnd{{}, std::move(error)};
}

}  // namespace tallyroot
