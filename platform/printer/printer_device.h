#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/printer/printer.h"

namespace tallyroot {

// The connection a device printer writes through, so that a test can stand
// in for a device that fails.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Puts out the first bytes of `bytes`, connecting first when needed; gives
  // how many went out, or -1 with errno set.
  virtual std::ptrdiff_t Put(std::string_view bytes) = 0;
  // After a failed Put: true when the device says it has a fault of its own
  // (neither off line nor out of paper).
  virtual bool ReportsFault() = 0;
  // Drops the connection after a failure, so that the next Put connects
  // afresh (a USB printer switched off and on comes back as a new device).
  virtual void Disconnect() = 0;
  // The check of Printer::SetTargetCheck, for each connection from the
  // next on; a port that opens nothing has nothing to check.
  virtual void SetConnectionCheck(PrinterTargetCheck /*check*/) {}
};

// A printer writing through `port`. A port that is busy (EAGAIN) gets
// `busy_patience` to take more bytes before it counts as not answering. A
// failed Put raises 27 for paper out (ENOSPC), 25 for a fault the device
// reports, 24 for a printer that does not answer and 57 for anything else.
std::unique_ptr<Printer> MakePortPrinter(std::unique_ptr<PrinterPort> port,
                                         std::chrono::milliseconds busy_patience);

}  // namespace tallyroot
