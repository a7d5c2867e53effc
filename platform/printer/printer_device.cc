#include "platform/printer/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/interruption.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr std::string_view kDeviceFolder = "/dev/";
// How long a busy printer (a full buffer while it prints) may take to accept
// more bytes before the user is told it does not answer.
constexpr std::chrono::milliseconds kBusyPatience{10'000};
constexpr int kBusyPollMilliseconds = 50;
constexpr int kNoDescriptor = -1;

// Writes straight to a device or file. Non-blocking, so that a printer that
// is off line or busy answers at once instead of holding the program in a
// write it cannot leave. Appending, so that a file standing in for the
// printer collects everything printed, like paper. A missing device is a
// printer that is not connected (a USB printer's device exists only while it
// is switched on); a missing file elsewhere is created.
class DevicePort : public PrinterPort {
 public:
  explicit DevicePort(std::string host_path) : host_path_(std::move(host_path)) {}
  ~DevicePort() override { Disconnect(); }

  std::ptrdiff_t Put(std::string_view bytes) override {
    if (descriptor_ < 0 && !Connect()) return -1;
    return write(descriptor_, bytes.data(), bytes.size());
  }

  // The parallel port's status lines, as the Linux lp and usblp drivers
  // report them: on line, paper present and the (active low) error line set.
  bool ReportsFault() override {
    int status = 0;
    if (descriptor_ < 0 || ioctl(descriptor_, LPGETSTATUS, &status) != 0) return false;
    return (status & LP_PSELECD) != 0 && (status & LP_POUTPA) == 0 && (status & LP_PERRORP) == 0;
  }

  void Disconnect() override {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
  }

  // The open connection was never checked against the new rule, so the next
  // Put connects afresh; appending loses nothing.
  void SetConnectionCheck(PrinterTargetCheck check) override {
    check_ = std::move(check);
    Disconnect();
  }

 private:
  bool Connect() {
    const bool is_device = host_path_.starts_with(kDeviceFolder);
    if (check_.named) check_.named(host_path_);
    descriptor_ =
        OpenDescriptor(host_path_, O_WRONLY | O_APPEND | O_NONBLOCK | (is_device ? 0 : O_CREAT));
    // Only a missing device is a printer to wait for; a file stand-in whose
    // folder is missing would keep the user waiting for ever.
    if (descriptor_ < 0 && errno == ENOENT && is_device) errno = ENODEV;
    if (descriptor_ >= 0 && check_.opened) {
      try {
        check_.opened(descriptor_);
      } catch (...) {
        Disconnect();
        throw;
      }
    }
    return descriptor_ >= 0;
  }

  std::string host_path_;
  PrinterTargetCheck check_;
  int descriptor_ = -1;
};

// The run-time error for a failed Put. ENOSPC is how the Linux printer
// drivers report paper out, EIO a printer off line, ENODEV a device that is
// not there at all, EPIPE a print filter that has quit.
int PrinterErrorForErrno(int host_errno) {
  switch (host_errno) {
    case ENOSPC:
      return kOutOfPaper;
    case EIO:
    case ETIMEDOUT:
    case EAGAIN:
    case EBUSY:
    case ENODEV:
    case ENXIO:
    case EPIPE:
      return kPrinterNotAnswering;
    default:
      return kDeviceIoError;
  }
}

// Keeps the place in a text whose Write failed, so that the same text sent
// again goes on after the bytes that were already printed.
class PortPrinter : public Printer {
 public:
  PortPrinter(std::unique_ptr<PrinterPort> port, std::chrono::milliseconds busy_patience)
      : port_(std::move(port)), busy_patience_(busy_patience) {}

  void Write(std::string_view bytes) override {
    std::size_t done = 0;
    if (!failed_text_.empty() && bytes == failed_text_) done = failed_done_;
    failed_text_.clear();
    auto busy_since = std::chrono::steady_clock::time_point::max();
    while (done < bytes.size()) {
      const std::ptrdiff_t put = port_->Put(bytes.substr(done));
      if (put > 0) {
        done += static_cast<std::size_t>(put);
        busy_since = std::chrono::steady_clock::time_point::max();
        continue;
      }
      // A device that takes nothing without saying why is busy as well.
      const int host_errno = put == 0 ? EAGAIN : errno;
      if (host_errno == EINTR) continue;
      if (host_errno == EAGAIN) {
        const auto now = std::chrono::steady_clock::now();
        if (busy_since == std::chrono::steady_clock::time_point::max()) busy_since = now;
        if (now - busy_since < busy_patience_) {
          WaitForInput(kNoDescriptor, kBusyPollMilliseconds);
          continue;
        }
      }
      Fail(bytes, done, host_errno);
    }
  }

  // Bytes go out as they are written; a document has no end of its own.
  void EndDocument() override {}

  void SetTargetCheck(PrinterTargetCheck check) override {
    port_->SetConnectionCheck(std::move(check));
  }

 private:
  [[noreturn]] void Fail(std::string_view bytes, std::size_t done, int host_errno) {
    const int number = host_errno == EIO && port_->ReportsFault()
                           ? kPrinterFault
                           : PrinterErrorForErrno(host_errno);
    port_->Disconnect();
    failed_text_.assign(bytes);
    failed_done_ = done;
    RaiseError(number);
  }

  std::unique_ptr<PrinterPort> port_;
  std::chrono::milliseconds busy_patience_;
  std::string failed_text_;
  std::size_t failed_done_ = 0;
};

}  // namespace

std::unique_ptr<Printer> MakePortPrinter(std::unique_ptr<PrinterPort> port,
                                         std::chrono::milliseconds busy_patience) {
  return std::make_unique<PortPrinter>(std::move(port), busy_patience);
}

std::unique_ptr<Printer> MakeDevicePrinter(std::string host_path) {
  return MakePortPrinter(std::make_unique<DevicePort>(std::move(host_path)), kBusyPatience);
}

}  // namespace tallyroot
