#pragma once

namespace tallyroot {

// A signal that ends the program (SIGINT from Ctrl-C, SIGTERM, SIGHUP) is only
// noted by its handler; the key waits, the record reads and the spooler wait
// notice it and unwind as this exception, so that the lists a count made are
// removed on the way out. The program entry restores the terminal and ends
// with status 128 + signal_number.
struct Interruption {
  int signal_number;
};

// Notes the signal; async-signal-safe. The first noted signal is kept.
void NoteInterruption(int signal_number) noexcept;

// The noted signal, 0 when none.
int PendingInterruption() noexcept;

// Throws Interruption when a signal has been noted.
void ThrowIfInterrupted();

}  // namespace tallyroot
