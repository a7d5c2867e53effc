#include "platform/terminal/terminal_restore.h"

#include <curses.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "platform/interruption.h"
#include "platform/terminal/terminfo_bytes.h"

namespace tallyroot {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGQUIT, SIGABRT, SIGSEGV, SIGBUS};
// Every signal whose action is changed here, in the order of
// g_previous_actions.
constexpr int kHandledSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGTSTP, SIGQUIT,
                                   SIGABRT, SIGSEGV, SIGBUS, SIGPIPE};
constexpr int kHandledSignalCount = sizeof(kHandledSignals) / sizeof(kHandledSignals[0]);

// What the restore paths need, kept outside any object so that a signal
// handler and the terminate handler can reach it. The signal path may not
// call curses (it is not async-signal-safe), so the bytes that end curses'
// modes are worked out when curses starts and written with write(2), and the
// saved terminal mode is put back with tcsetattr, both async-signal-safe.
// The texts are built before the handlers can use them and never change
// after.
volatile sig_atomic_t g_armed = 0;
volatile sig_atomic_t g_shape_changed = 0;
int g_mode_fd = -1;
termios g_saved_mode{};
std::string g_reset_modes;
std::string g_reset_shape;
struct sigaction g_previous_actions[kHandledSignalCount];
std::terminate_handler g_previous_terminate = nullptr;

void RestoreFromSignal() {
  if (!g_armed) return;
  WriteToTerminal(g_reset_modes);
  if (g_shape_changed) WriteToTerminal(g_reset_shape);
  tcsetattr(g_mode_fd, TCSADRAIN, &g_saved_mode);
  g_armed = 0;
}

// The crash path: end curses' modes byte by byte, then raise the signal
// again; SA_RESETHAND has put its default action back, so the program ends
// as the sender meant once the handler returns.
extern "C" void RestoreOnSignal(int signal_number) {
  RestoreFromSignal();
  raise(signal_number);
}

// An ending signal is only noted, and the program unwinds from where it
// notices it. A repeat changes nothing: a quick double Ctrl-C, or SIGHUP from
// the terminal and again from the shell, must not end the program before its
// lists are removed and the terminal is restored.
extern "C" void NoteEndingSignal(int signal_number) { NoteInterruption(signal_number); }

extern "C" void NoteSuspendSignal(int) { NoteSuspension(); }

[[noreturn]] void RestoreThenTerminate() {
  EndCursesNow();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

void Install(int signal_number, void (*handler)(int), int flags) {
  for (int i = 0; i < kHandledSignalCount; ++i) {
    if (kHandledSignals[i] != signal_number) continue;
    if (g_previous_actions[i].sa_handler == SIG_IGN) return;
  }
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocking read ends with EINTR, so the signal is noticed.
  action.sa_flags = flags;
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

bool PrepareTerminalRestore() {
  g_mode_fd = isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO;
  if (tcgetattr(g_mode_fd, &g_saved_mode) != 0) return false;
  for (int i = 0; i < kHandledSignalCount; ++i) {
    sigaction(kHandledSignals[i], nullptr, &g_previous_actions[i]);
  }
  for (const int signal_number : kEndingSignals) Install(signal_number, NoteEndingSignal, 0);
  Install(SIGTSTP, NoteSuspendSignal, 0);
  for (const int signal_number : kCrashSignals) {
    Install(signal_number, RestoreOnSignal, SA_RESETHAND);
  }
  Install(SIGPIPE, SIG_IGN, 0);
  g_previous_terminate = std::set_terminate(RestoreThenTerminate);
  return true;
}

void ArmTerminalRestore() {
  g_reset_modes = SendableCapabilities({"sgr0", "op", "cnorm", "rmkx", "rmcup"});
  g_reset_shape = SendableCapabilities({"Se"});
  g_shape_changed = 0;
  g_armed = 1;
}

void KeepSignalKeys() {
  termios mode{};
  if (tcgetattr(g_mode_fd, &mode) != 0) return;
  mode.c_lflag |= ISIG;
  tcsetattr(g_mode_fd, TCSADRAIN, &mode);
}

void NoteCursorShapeChanged() { g_shape_changed = 1; }

// Ends curses' modes as endwin does for a shell escape; the stop is SIGSTOP,
// which cannot be caught, so the program stops as the default action of
// SIGTSTP would stop it. Curses takes its modes back on the next refresh.
void StopWithTerminalRestored() {
  if (g_armed) {
    endwin();
    if (g_shape_changed) WriteToTerminal(g_reset_shape);
  }
  raise(SIGSTOP);
  if (g_armed) refresh();
}

bool TerminalRestoreArmed() { return g_armed != 0; }

void EndCursesNow() {
  if (!g_armed) return;
  endwin();
  if (g_shape_changed) WriteToTerminal(g_reset_shape);
  g_armed = 0;
}

void RemoveTerminalRestore() {
  SetSuspension(nullptr);
  for (int i = 0; i < kHandledSignalCount; ++i) {
    sigaction(kHandledSignals[i], &g_previous_actions[i], nullptr);
  }
  std::set_terminate(g_previous_terminate);
}

}  // namespace tallyroot
