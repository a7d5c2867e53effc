#pragma once

#include <stdexcept>
#include <string>

namespace tallyroot {

// The program's one failure model: every failure of the console, printer and
// file services is a numbered run-time error (5 illegal argument, 24 printer
// not answering, 27 out of paper, 53 file not found, 63 bad record number,
// 76 path not found, ...). It travels as this exception until it reaches
// ErrorRecovery, which decides between a retry and the end of the program.
struct RunTimeError : std::runtime_error {
  explicit RunTimeError(int number);
  int number;
};

[[noreturn]] void RaiseError(int number);

// Unwinds to the program entry, which restores the terminal and exits with
// status 0. `farewell` is repeated on the normal screen after the terminal is
// restored (the menu window's fatal messages must stay readable).
struct ProgramEnd {
  std::string farewell;
};

}  // namespace tallyroot
