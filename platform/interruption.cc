#include "platform/interruption.h"

#include <csignal>

namespace tallyroot {

namespace {

volatile std::sig_atomic_t g_pending_signal = 0;

}  // namespace

void NoteInterruption(int signal_number) noexcept {
  if (g_pending_signal == 0) g_pending_signal = signal_number;
}

int PendingInterruption() noexcept { return g_pending_signal; }

void ThrowIfInterrupted() {
  if (g_pending_signal != 0) throw Interruption{g_pending_signal};
}

}  // namespace tallyroot
