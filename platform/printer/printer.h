#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tallyroot {

// What a printer that writes into a device or file asks before it prints
// into it. `named` sees the host path before each open (a name that must not
// even be created), `opened` the descriptor after it, before a byte goes in
// (the file it turned out to be). Either raises the run-time error of a file
// that may not be printed into; an empty one lets everything pass.
struct PrinterTargetCheck {
  std::function<void(const std::string& host_path)> named;
  std::function<void(int descriptor)> opened;
};

// The line printer. Bytes are code page 437 as the program makes them.
// Failures are run-time errors: 24 not answering (a spooler that refuses the
// job or takes too long, a device off line or a pipe nobody reads), 25 device
// fault, 27 out of paper, 57 any other failure, 68 no printer present.
class Printer {
 public:
  virtual ~Printer() = default;
  // Sends bytes. After a failure the caller sends the same bytes again; the
  // printer skips what it had already put out, so nothing is doubled.
  virtual void Write(std::string_view bytes) = 0;
  // Ends one document (one report). A spooler sends it as one print job.
  virtual void EndDocument() = 0;
  // Why the spooler would not take the last job, in its own words, while
  // that job is still not taken; empty when there is nothing to say. For the
  // user to read on standard error once the screen is gone.
  virtual std::string Refusal() const { return {}; }
  // For a printer that writes into a device or file: from the next write
  // on, each connection is checked (see PrinterTargetCheck). The spooler
  // opens no file and has nothing to check.
  virtual void SetTargetCheck(PrinterTargetCheck /*check*/) {}
};

// How long the spooler may take with one job before it counts as a printer
// that does not answer.
inline constexpr int kSpoolerTimeLimitSeconds = 30;

// The system print spooler: `command` (normally "lp") receives one job per
// document, converted to UTF-8 and titled "Tallyroot: " and the document's
// first line (the report's name line). The command runs in a session of its
// own, away from the terminal; one that has not finished within
// `time_limit_ms` is killed.
std::unique_ptr<Printer> MakeSpoolerPrinter(std::string command = "lp",
                                            int time_limit_ms = kSpoolerTimeLimitSeconds * 1000);

// A printer device or a file standing in for it, written byte for byte.
std::unique_ptr<Printer> MakeDevicePrinter(std::string host_path);

}  // namespace tallyroot
