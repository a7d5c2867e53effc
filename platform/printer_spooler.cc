#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/cp437.h"
#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/host_error.h"
#include "platform/printer.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;
constexpr char kNullDevice[] = "/dev/null";

// Every glyph lies in the Basic Multilingual Plane: three bytes at most.
void AppendUtf8(char32_t code_point, std::string& out) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (code_point < 0x80) {
    out += byte(code_point);
  } else if (code_point < 0x800) {
    out += byte(0xC0 | (code_point >> 6));
    out += byte(0x80 | (code_point & 0x3F));
  } else {
    out += byte(0xE0 | (code_point >> 12));
    out += byte(0x80 | ((code_point >> 6) & 0x3F));
    out += byte(0x80 | (code_point & 0x3F));
  }
}

// The spooler prints text: line ends stay line ends, and every other byte
// becomes the glyph the screen shows for it.
std::string JobText(std::string_view document) {
  std::string job;
  job.reserve(document.size());
  for (const char c : document) {
    const auto code = static_cast<std::uint8_t>(c);
    if (code == kCarriageReturn || code == kLineFeed) {
      job += c;
    } else {
      AppendUtf8(Cp437Glyph(code), job);
    }
  }
  return job;
}

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

void WriteJob(int descriptor, std::string_view job) {
  if (!WriteAll(descriptor, job)) RaiseHostError({});
  if (lseek(descriptor, 0, SEEK_SET) != 0) RaiseHostError({});
}

bool IsMissingCommand(int spawn_error) {
  return spawn_error == ENOENT || spawn_error == EACCES || spawn_error == ENOEXEC ||
         spawn_error == ENOTDIR;
}

// Runs `command` (looked up on PATH, no shell) with the job on its standard
// input. Its own output goes nowhere: it would land on the full-screen
// display. A command that fails means the spooler refused the job.
void SendJob(const std::string& command, std::string_view job) {
  // The job goes to the command through a file in memory rather than a
  // pipe: it is complete before the command starts, and a command that quits
  // without reading cannot leave this program with a broken pipe.
  const Descriptor job_file(memfd_create("tallyroot-job", MFD_CLOEXEC));
  if (job_file.get() < 0) RaiseHostError({});
  WriteJob(job_file.get(), job);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, job_file.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kNullDevice, O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::string program = command;
  char* arguments[] = {program.data(), nullptr};
  pid_t child = 0;
  const int spawn_error =
      posix_spawnp(&child, command.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawn_error != 0) {
    if (IsMissingCommand(spawn_error)) RaiseError(kDeviceUnavailable);
    errno = spawn_error;
    RaiseHostError({});
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) RaiseHostError({});
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) RaiseError(kPrinterNotAnswering);
}

// Collects one report and hands it to the spooler as one job when it ends.
// A refused job is kept, so that the retry after the user's key press sends
// the same job again.
class SpoolerPrinter : public Printer {
 public:
  explicit SpoolerPrinter(std::string command) : command_(std::move(command)) {}

  void Write(std::string_view bytes) override { document_.append(bytes); }

  void EndDocument() override {
    if (document_.empty()) return;
    SendJob(command_, JobText(document_));
    document_.clear();
  }

 private:
  std::string command_;
  std::string document_;
};

}  // namespace

std::unique_ptr<Printer> MakeSpoolerPrinter(std::string command) {
  return std::make_unique<SpoolerPrinter>(std::move(command));
}

}  // namespace tallyroot
