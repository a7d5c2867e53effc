#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace tallyroot {

// The program's one failure model: every failure of the console, printer and
// file services is a numbered run-time error (5 illegal argument, 24 printer
// not answering, 27 out of paper, 53 file not found, 63 bad record number,
// 76 path not found, ...). It travels as this exception until it reaches
// ErrorRecovery, which decides between a retry and the end of the program.
// `path` is the host path of the file or folder involved, where there is one;
// `cause` what the host said beyond the number (a spooler's own reason). Both
// are for the line on standard error at exit, never for the screen.
struct RunTimeError : std::runtime_error {
  explicit RunTimeError(int number, std::string path = {}, std::string cause = {});
  int number;
  std::string path;
  std::string cause;
};

[[noreturn]] void RaiseError(int number, std::string path = {}, std::string cause = {});

// Unwinds to the program entry, which restores the terminal and exits with
// status 0, or 1 after `error` when error recovery ended the program (the
// error is then named on standard error). `farewell` is repeated on the
// normal screen after the terminal is restored (the menu window's fatal
// messages must stay readable).
struct ProgramEnd {
  std::string farewell;
  std::optional<RunTimeError> error = std::nullopt;
};

}  // namespace tallyroot
