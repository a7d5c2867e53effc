#include "platform/interruption.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/host_error.h"

namespace tallyroot {

namespace {

volatile std::sig_atomic_t g_pending_signal = 0;
// Set for a run that ends by SIGPIPE when its reader goes, as a filter does.
bool g_broken_pipe_ends_run = false;
volatile std::sig_atomic_t g_suspension_requested = 0;
void (*g_suspend)() = nullptr;
// How many InterruptionsHeld stand; only the program's own thread makes
// them.
int g_interruptions_held = 0;

// A pipe the handlers write one byte into, so that a wait in poll wakes up
// even when the signal arrives between the check of the flags and the poll.
volatile std::sig_atomic_t g_wake_read = -1;
volatile std::sig_atomic_t g_wake_write = -1;

// Called from handlers: the errno of the code the signal interrupted stays.
void Wake() noexcept {
  if (g_wake_write < 0) return;
  const int saved_errno = errno;
  const char byte = 0;
  // A full pipe already wakes the wait.
  [[maybe_unused]] const ssize_t written = write(g_wake_write, &byte, 1);
  errno = saved_errno;
}

void OpenWakePipe() {
  if (g_wake_read >= 0) return;
  int ends[2];
  if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) RaiseHostError({});
  g_wake_read = ends[0];
  g_wake_write = ends[1];
}

void DrainWakePipe() {
  char bytes[64];
  while (read(g_wake_read, bytes, sizeof(bytes)) > 0) {
  }
}

extern "C" void NoteSignal(int signal_number) { NoteInterruption(signal_number); }

bool SignalNoted() { return g_pending_signal != 0 || g_suspension_requested != 0; }

}  // namespace

void NoteEndingSignals() {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous {};
    sigaction(signal_number, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction previous {};
  sigaction(SIGPIPE, &ignore, &previous);
  g_broken_pipe_ends_run = previous.sa_handler != SIG_IGN;
}

void RaiseBrokenPipe(const std::string& host_path) {
  if (g_broken_pipe_ends_run) throw Interruption{SIGPIPE};
  errno = EPIPE;
  RaiseHostError(host_path);
}

// Whatever the program did with the signal until now (handled, ignored,
// blocked) the default action ends it; should the signal still not end it,
// the status is the one a shell would have shown.
void EndBySignal(int signal_number) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  constexpr int kSignalStatusBase = 128;
  std::_Exit(kSignalStatusBase + signal_number);
}

std::string SignalName(int signal_number) {
  const char* abbreviation = sigabbrev_np(signal_number);
  if (abbreviation == nullptr) return "signal " + std::to_string(signal_number);
  return std::string("SIG") + abbreviation;
}

void NoteInterruption(int signal_number) noexcept {
  if (g_pending_signal == 0) g_pending_signal = signal_number;
  Wake();
}

int PendingInterruption() noexcept { return g_pending_signal; }

void NoteSuspension() noexcept {
  g_suspension_requested = 1;
  Wake();
}

void SetSuspension(void (*suspend)()) { g_suspend = suspend; }

void ThrowIfInterrupted() {
  if (g_suspension_requested != 0) {
    g_suspension_requested = 0;
    if (g_suspend != nullptr) g_suspend();
  }
  if (g_pending_signal != 0 && g_interruptions_held == 0) throw Interruption{g_pending_signal};
}

InterruptionsHeld::InterruptionsHeld() { ++g_interruptions_held; }

InterruptionsHeld::~InterruptionsHeld() { --g_interruptions_held; }

void WakeWaits() noexcept { Wake(); }

InputWait WaitForInput(int descriptor, int timeout_ms) {
  OpenWakePipe();
  for (;;) {
    ThrowIfInterrupted();
    pollfd waits[] = {{descriptor, POLLIN, 0}, {g_wake_read, POLLIN, 0}};
    const int ready = poll(waits, 2, timeout_ms);
    if (ready < 0) {
      if (errno != EINTR) RaiseHostError({});
      if (SignalNoted()) continue;
      return InputWait::kOtherSignal;
    }
    if (ready == 0) return InputWait::kTimedOut;
    // The wake bytes are drained only after the poll: one written between
    // the caller's own check and the poll still ends this wait.
    if (waits[1].revents != 0) {
      DrainWakePipe();
      if (SignalNoted()) continue;
      return InputWait::kOtherSignal;
    }
    if (waits[0].revents != 0) return InputWait::kReadable;
  }
}

}  // namespace tallyroot
