#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/host_error.h"
#include "platform/interruption.h"
#include "platform/printer/printer.h"
#include "platform/run_time_error.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

constexpr char kNullDevice[] = "/dev/null";

constexpr std::string_view kLineEnds = "\r\n";

// The spooler prints text: line ends stay line ends, and every other byte
// becomes the glyph the screen shows for it.
std::string JobText(std::string_view document) {
  std::string job;
  job.reserve(document.size());
  while (!document.empty()) {
    const std::size_t line_end = std::min(document.find_first_of(kLineEnds), document.size());
    job += Utf8FromCp437(document.substr(0, line_end));
    const std::size_t next =
        std::min(document.find_first_not_of(kLineEnds, line_end), document.size());
    job += document.substr(line_end, next - line_end);
    document.remove_prefix(next);
  }
  return job;
}

constexpr char kTitlePrefix[] = "Tallyroot: ";
constexpr char kTitleOption[] = "-t";
constexpr std::size_t kMostComplaintBytes = 4096;
constexpr int kWaitSliceMilliseconds = 50;
// Signals the program handles or ignores, given back their default actions in
// the spooler (an ignored SIGPIPE would survive exec).
constexpr int kDefaultSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGQUIT, SIGPIPE};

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

// The job is a file in memory rather than a pipe: it is complete before the
// command starts, and a command that quits without reading cannot leave this
// program with a broken pipe.
int MemoryFile(const char* name) {
  const int descriptor = memfd_create(name, MFD_CLOEXEC);
  if (descriptor < 0) RaiseHostError({});
  return descriptor;
}

void WriteJob(int descriptor, std::string_view job) {
  if (!WriteAll(descriptor, job)) RaiseHostError({});
  if (lseek(descriptor, 0, SEEK_SET) != 0) RaiseHostError({});
}

// What the spooler says on its standard error, through a pipe read as it
// comes: a spooler that says a lot can neither fill the pipe and stall nor
// fill this program's memory. Only the start is kept, which is all the user
// is ever shown.
class SpoolerComplaint {
 public:
  SpoolerComplaint() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) RaiseHostError({});
    read_end_ = ends[0];
    write_end_ = ends[1];
    // Reading never waits: WaitForInput says when there is something.
    fcntl(read_end_, F_SETFL, fcntl(read_end_, F_GETFL) | O_NONBLOCK);
  }
  ~SpoolerComplaint() {
    CloseWriteEnd();
    if (read_end_ >= 0) close(read_end_);
  }
  SpoolerComplaint(const SpoolerComplaint&) = delete;
  SpoolerComplaint& operator=(const SpoolerComplaint&) = delete;

  // The end the spooler writes to, until CloseWriteEnd.
  int write_end() const { return write_end_; }
  // Once the spooler holds its own copy; its end then tells when it is done.
  void CloseWriteEnd() {
    if (write_end_ >= 0) close(write_end_);
    write_end_ = -1;
  }
  // The end to wait on; -1 once the spooler has closed its end.
  int pending() const { return read_end_; }

  // Takes what the pipe holds now, without waiting; at most `most_reads`
  // chunks, so that a writer that never stops cannot hold the program here.
  void Read(int most_reads = 1) {
    char chunk[kComplaintChunkBytes];
    for (int round = 0; round < most_reads && read_end_ >= 0; ++round) {
      const ssize_t got = read(read_end_, chunk, sizeof chunk);
      if (got < 0) {
        if (errno == EINTR) continue;
        // Nothing more for now (EAGAIN), or a pipe that no longer reads.
        if (errno != EAGAIN) Finish();
        return;
      }
      if (got == 0) {
        Finish();
        return;
      }
      const std::size_t room = kMostComplaintBytes - std::min(kept_.size(), kMostComplaintBytes);
      kept_.append(chunk, std::min(room, static_cast<std::size_t>(got)));
    }
  }

  // What was kept, on one line: its lines joined by "; ", blanks at either
  // end taken off.
  std::string Line() const {
    std::string line;
    std::size_t start = 0;
    while (start < kept_.size()) {
      std::size_t stop = kept_.find('\n', start);
      if (stop == std::string::npos) stop = kept_.size();
      std::string part = kept_.substr(start, stop - start);
      part.erase(0, part.find_first_not_of(" \t\r"));
      part.erase(part.find_last_not_of(" \t\r") + 1);
      if (!part.empty()) line += (line.empty() ? "" : "; ") + part;
      start = stop + 1;
    }
    return line;
  }

 private:
  static constexpr std::size_t kComplaintChunkBytes = 16 * 1024;

  void Finish() {
    close(read_end_);
    read_end_ = -1;
  }

  int read_end_ = -1;
  int write_end_ = -1;
  std::string kept_;
};

bool IsMissingCommand(int spawn_error) {
  return spawn_error == ENOENT || spawn_error == EACCES || spawn_error == ENOEXEC ||
         spawn_error == ENOTDIR;
}

// The spooler while it runs: whatever way this program leaves the wait (a
// time limit, Ctrl-C), the spooler and what it started are stopped and
// reaped, so that nothing is left printing behind the user's back.
class RunningSpooler {
 public:
  explicit RunningSpooler(pid_t child) : child_(child) {}
  ~RunningSpooler() {
    if (child_ > 0) Stop();
  }
  RunningSpooler(const RunningSpooler&) = delete;
  RunningSpooler& operator=(const RunningSpooler&) = delete;

  // Waits until the spooler ends, for at most `time_limit_ms`, reading what
  // it says meanwhile; its wait status, or nothing when the time ran out and
  // it was stopped.
  std::optional<int> Wait(int time_limit_ms, SpoolerComplaint& complaint) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(time_limit_ms);
    for (;;) {
      int status = 0;
      const pid_t ended = waitpid(child_, &status, WNOHANG);
      if (ended == child_) {
        child_ = 0;
        // What it wrote before it ended is in the pipe; something it started
        // may still hold the pipe open, so this takes what is there and no
        // more.
        complaint.Read(kReadsAfterEnd);
        return status;
      }
      if (ended < 0 && errno != EINTR) RaiseHostError({});
      if (std::chrono::steady_clock::now() >= deadline) {
        Stop();
        return std::nullopt;
      }
      if (WaitForInput(complaint.pending(), kWaitSliceMilliseconds) == InputWait::kReadable) {
        complaint.Read();
      }
    }
  }

 private:
  // The spooler leads a session of its own, so its process group has its
  // number.
  void Stop() {
    kill(-child_, SIGKILL);
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    child_ = 0;
  }

  // A full pipe holds 64 KB: four reads take all of it.
  static constexpr int kReadsAfterEnd = 4;

  pid_t child_;
};

// Starts `command` (looked up on PATH, no shell) with the job on its standard
// input and the title after -t, in a new session: no terminal, so neither
// Ctrl-C nor the full-screen display reaches it. What it says on standard
// error goes to `complaint`; its standard output (a request id) nowhere.
pid_t StartSpooler(const std::string& command, const std::string& title, int job, int complaint) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, job, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kNullDevice, O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, complaint, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int signal_number : kDefaultSignals) sigaddset(&defaults, signal_number);
  sigset_t no_signals;
  sigemptyset(&no_signals);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &no_signals);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::string program = command;
  std::string option = kTitleOption;
  std::string title_argument = title;
  char* arguments[] = {program.data(), option.data(), title_argument.data(), nullptr};
  pid_t child = 0;
  const int spawn_error =
      posix_spawnp(&child, command.c_str(), &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawn_error != 0) {
    errno = spawn_error;
    if (IsMissingCommand(spawn_error)) RaiseError(kDeviceUnavailable, command, strerror(errno));
    RaiseHostError(command);
  }
  return child;
}

std::string DurationText(int milliseconds) {
  constexpr int kPerSecond = 1000;
  if (milliseconds % kPerSecond != 0) return std::to_string(milliseconds) + " milliseconds";
  return std::to_string(milliseconds / kPerSecond) + " seconds";
}

// The report's name line heads the document, behind its centring blanks.
std::string JobTitle(std::string_view document) {
  std::string_view line = document.substr(0, document.find_first_of(kLineEnds));
  const std::size_t first = line.find_first_not_of(' ');
  line.remove_prefix(first == std::string_view::npos ? line.size() : first);
  line = line.substr(0, line.find_last_not_of(' ') + 1);
  return kTitlePrefix + Utf8FromCp437(line);
}

// Collects one report and hands it to the spooler as one job when it ends.
// A refused job is kept, so that the retry after the user's key press sends
// the same job again.
class SpoolerPrinter : public Printer {
 public:
  SpoolerPrinter(std::string command, int time_limit_ms)
      : command_(std::move(command)), time_limit_ms_(time_limit_ms) {}

  void Write(std::string_view bytes) override { document_.append(bytes); }

  void EndDocument() override {
    if (document_.empty()) return;
    SendJob();
    document_.clear();
    refusal_.clear();
  }

  std::string Refusal() const override { return refusal_; }

 private:
  void SendJob() {
    const Descriptor job(MemoryFile("tallyroot-job"));
    WriteJob(job.get(), JobText(document_));
    SpoolerComplaint complaint;
    RunningSpooler spooler(
        StartSpooler(command_, JobTitle(document_), job.get(), complaint.write_end()));
    complaint.CloseWriteEnd();
    const std::optional<int> status = spooler.Wait(time_limit_ms_, complaint);
    if (!status) {
      refusal_ = command_ + " did not finish the print job within " + DurationText(time_limit_ms_);
      RaiseError(kPrinterNotAnswering, command_, refusal_);
    }
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return;
    const std::string said = complaint.Line();
    refusal_ = command_ + " refused the job" + (said.empty() ? std::string() : ": " + said);
    RaiseError(kPrinterNotAnswering, command_, said);
  }

  std::string command_;
  int time_limit_ms_;
  std::string document_;
  std::string refusal_;
};

}  // namespace

std::unique_ptr<Printer> MakeSpoolerPrinter(std::string command, int time_limit_ms) {
  return std::make_unique<SpoolerPrinter>(std::move(command), time_limit_ms);
}

}  // namespace tallyroot
