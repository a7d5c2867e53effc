#pragma once

// Runs the whole program headless on a database in a temporary folder and
// tells how it ended, with the database files' bytes before and after.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "tests/support/generation_lists.h"
#include "tests/support/headless_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot::testing {

struct ProgramRun {
  Ending ending = Ending::kKeysExhausted;
  std::string last_wait_screen;  // what the user saw at the last key wait
};

inline std::map<std::string, std::string> DatabaseBytes(const TempFolder& folder) {
  std::map<std::string, std::string> files;
  for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) {
    if (std::filesystem::exists(folder.File(name))) files[name] = ReadBytes(folder.File(name));
  }
  return files;
}

// The keys that open `folder` through "4.  Other".
inline std::string OpenFolderKeys(const TempFolder& folder) {
  return "4" + folder.path().string() + "{Enter}";
}

// Runs the program with `keys` until it ends or wants a key the script
// does not have.
inline ProgramRun RunProgramWithKeys(std::string_view keys) {
  TestConsole test(keys);
  ProgramRun run;
  run.ending = RunUntilKeysRunOut(test);
  run.last_wait_screen = TrimmedScreen(test.terminal.presented_cells());
  return run;
}

inline bool Shows(const ProgramRun& run, std::string_view text) {
  return run.last_wait_screen.find(text) != std::string::npos;
}

}  // namespace tallyroot::testing
