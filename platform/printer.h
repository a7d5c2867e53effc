#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tallyroot {

// The line printer. Bytes are code page 437 as the program makes them.
// Failures are run-time errors: 24 not answering, 25 device fault,
// 27 out of paper, 57 any other failure, 68 no printer present.
class Printer {
 public:
  virtual ~Printer() = default;
  // Sends bytes. After a failure the caller sends the same bytes again; the
  // printer skips what it had already put out, so nothing is doubled.
  virtual void Write(std::string_view bytes) = 0;
  // Ends one document (one report). A spooler sends it as one print job.
  virtual void EndDocument() = 0;
};

// The system print spooler: `command` (normally "lp") receives one job per
// document, converted to UTF-8.
std::unique_ptr<Printer> MakeSpoolerPrinter(std::string command = "lp");

// A printer device or a file standing in for it, written byte for byte.
std::unique_ptr<Printer> MakeDevicePrinter(std::string host_path);

}  // namespace tallyroot
