#pragma once

// Runs the whole program headless on a database in a temporary folder and
// tells how it ended, with the database files' bytes before and after.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "app/error_recovery.h"
#include "app/program.h"
#include "platform/run_time_error.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot::testing {

enum class Ending { kProgramEnd, kKeysExhausted };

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

inline bool ListsLeftBehind(const TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.starts_with("TR0") && name.ends_with(".LST")) return true;
  }
  return false;
}

// The keys that open `folder` through "4.  Other".
inline std::string OpenFolderKeys(const TempFolder& folder) {
  return "4" + folder.path().string() + "{Enter}";
}

// Runs the program with `keys`. A run-time error that unwinds out of the
// main flow reaches ErrorRecovery as it does at the program entry.
inline ProgramRun RunProgramWithKeys(std::string_view keys) {
  TestConsole test(keys);
  ProgramRun run;
  try {
    try {
      RunProgram(test.console);
    } catch (const RunTimeError& error) {
      ErrorRecovery(test.console, error.number);
    }
  } catch (const ProgramEnd&) {
    run.ending = Ending::kProgramEnd;
  } catch (const KeysExhausted&) {
    run.ending = Ending::kKeysExhausted;
  }
  const ScreenCells& cells = test.terminal.presented_cells();
  for (int row = 0; row < kScreenRows; ++row) {
    std::string line;
    for (int column = 0; column < kScreenColumns; ++column) {
      line +=
          static_cast<char>(cells[static_cast<std::size_t>(row * kScreenColumns + column)].code);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    run.last_wait_screen += line + "\n";
  }
  return run;
}

}  // namespace tallyroot::testing
