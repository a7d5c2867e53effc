#include "platform/terminal_restore.h"

#include <curses.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "platform/terminfo_bytes.h"

namespace tallyroot {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kEndingSignalCount = sizeof(kEndingSignals) / sizeof(kEndingSignals[0]);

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
struct sigaction g_previous_actions[kEndingSignalCount];
std::terminate_handler g_previous_terminate = nullptr;

// The signal path: end curses' modes byte by byte, then raise the signal
// again; SA_RESETHAND has put its default action back, so the program ends
// as the sender meant once the handler returns.
extern "C" void RestoreOnSignal(int signal_number) {
  if (g_armed) {
    WriteToTerminal(g_reset_modes);
    if (g_shape_changed) WriteToTerminal(g_reset_shape);
    tcsetattr(g_mode_fd, TCSADRAIN, &g_saved_mode);
    g_armed = 0;
  }
  raise(signal_number);
}

[[noreturn]] void RestoreThenTerminate() {
  EndCursesNow();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace

bool PrepareTerminalRestore() {
  g_mode_fd = isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO;
  if (tcgetattr(g_mode_fd, &g_saved_mode) != 0) return false;
  struct sigaction action {};
  action.sa_handler = RestoreOnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int i = 0; i < kEndingSignalCount; ++i) {
    sigaction(kEndingSignals[i], nullptr, &g_previous_actions[i]);
    // A signal the caller chose to ignore (nohup) stays ignored.
    if (g_previous_actions[i].sa_handler == SIG_IGN) continue;
    sigaction(kEndingSignals[i], &action, nullptr);
  }
  g_previous_terminate = std::set_terminate(RestoreThenTerminate);
  return true;
}

void ArmTerminalRestore() {
  g_reset_modes = SendableCapabilities({"sgr0", "op", "cnorm", "rmkx", "rmcup"});
  g_reset_shape = SendableCapabilities({"Se"});
  g_shape_changed = 0;
  g_armed = 1;
}

void NoteCursorShapeChanged() { g_shape_changed = 1; }

bool TerminalRestoreArmed() { return g_armed != 0; }

void EndCursesNow() {
  if (!g_armed) return;
  endwin();
  if (g_shape_changed) WriteToTerminal(g_reset_shape);
  g_armed = 0;
}

void RemoveTerminalRestore() {
  for (int i = 0; i < kEndingSignalCount; ++i) {
    sigaction(kEndingSignals[i], &g_previous_actions[i], nullptr);
  }
  std::set_terminate(g_previous_terminate);
}

}  // namespace tallyroot
