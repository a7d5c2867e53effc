#include "platform/terminal/window_size.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/interruption.h"

namespace tallyroot {

namespace {

volatile sig_atomic_t g_resized = 0;
bool g_noting = false;
struct sigaction g_previous_action {};

// The wake ends a key wait that began just after its caller looked for a
// change.
extern "C" void NoteResize(int) {
  g_resized = 1;
  WakeWaits();
}

}  // namespace

void NoteWindowResizes() {
  struct sigaction action {};
  action.sa_handler = NoteResize;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a key wait ends with EINTR and follows the change at once.
  action.sa_flags = 0;
  sigaction(SIGWINCH, &action, &g_previous_action);
  g_noting = true;
}

void StopNotingWindowResizes() {
  if (!g_noting) return;
  sigaction(SIGWINCH, &g_previous_action, nullptr);
  g_noting = false;
  g_resized = 0;
}

bool WindowResizeNoted() { return g_resized != 0; }

// Cleared before the caller asks for the size, so a change that comes in
// between is both in the size read and noted for the next time.
bool TakeWindowResize() {
  if (g_resized == 0) return false;
  g_resized = 0;
  return true;
}

namespace {

std::optional<WindowSize> SizeAt(int descriptor) {
  winsize size{};
  if (ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return WindowSize{size.ws_row, size.ws_col};
  }
  return std::nullopt;
}

}  // namespace

std::optional<WindowSize> TerminalWindowSize() {
  for (const int descriptor : {STDOUT_FILENO, STDIN_FILENO}) {
    if (const auto size = SizeAt(descriptor)) return size;
  }
  return std::nullopt;
}

int StandardErrorColumns() {
  const auto size = SizeAt(STDERR_FILENO);
  return size ? size->columns : 0;
}

}  // namespace tallyroot
