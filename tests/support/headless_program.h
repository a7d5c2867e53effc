#pragma once

// The whole program on a headless console, for the tests that drive it from
// the first menu by a key script.

#include "platform/interruption.h"
#include "platform/run_time_error.h"
#include "platform/terminal/terminal_headless.h"
#include "screen/program.h"
#include "tests/support/test_console.h"

namespace tallyroot::testing {

// kInterrupted: Ctrl-C typed as a key ended the program.
enum class Ending { kProgramEnd, kKeysExhausted, kInterrupted };

// Runs the program until it ends or waits for a key the script does not have.
inline Ending RunUntilKeysRunOut(TestConsole& test) {
  try {
    RunProgram(test.console);
  } catch (const ProgramEnd&) {
    return Ending::kProgramEnd;
  } catch (const Interruption&) {
    return Ending::kInterrupted;
  } catch (const KeysExhausted&) {
  }
  return Ending::kKeysExhausted;
}

}  // namespace tallyroot::testing
