#pragma once

#include <string>

namespace tallyroot {

// A signal that ends the program (SIGINT from Ctrl-C, SIGTERM, SIGHUP) is only
// noted by its handler; the key waits, the record reads, the printer's waits
// and the spooler wait notice it and unwind as this exception, so that the
// lists a count made are removed on the way out. The program entry restores
// the terminal and then ends by the signal itself (EndBySignal), so that a
// calling script stops too; its shell reports 128 + signal_number. A write to
// standard output whose reader has gone unwinds the same way, as SIGPIPE.
struct Interruption {
  int signal_number;
};

// The signal's short name as the shell's kill knows it, "SIGINT"; "signal N"
// for one without.
std::string SignalName(int signal_number);

// Ctrl-C as a key (SIGINT's number), where the terminal hands it over as one.
inline constexpr int kKeyboardInterrupt = 2;

// For a run without the terminal (the count without the screen): SIGINT,
// SIGTERM and SIGHUP are only noted from here on, so that they unwind as
// Interruption, and SIGPIPE is ignored, so that a write to a reader that has
// gone fails (RaiseBrokenPipe) instead of killing the program before it has
// removed its lists. A signal the caller chose to ignore (nohup) stays
// ignored.
void NoteEndingSignals();

// A write whose reader has gone (EPIPE). In a run NoteEndingSignals set up,
// unwinds as Interruption{SIGPIPE}, so that the program cleans up, says
// nothing and ends by SIGPIPE as any filter does. Where the caller had
// SIGPIPE ignored, it expects a failed write instead, and so does the screen
// (a report file on a FIFO whose reader quit): the run-time error for EPIPE,
// naming `host_path`.
[[noreturn]] void RaiseBrokenPipe(const std::string& host_path);

// Ends the program by `signal_number`, with its default action restored:
// for after the clean-up, once nothing is left to remove or restore.
[[noreturn]] void EndBySignal(int signal_number);

// Notes the signal; async-signal-safe. The first noted signal is kept; a
// repeat (a second Ctrl-C, SIGTERM to a whole process group) changes nothing,
// so that no signal cuts the removal of the lists or the terminal restore
// short.
void NoteInterruption(int signal_number) noexcept;

// The noted signal, 0 when none.
int PendingInterruption() noexcept;

// Notes a request to suspend the program (Ctrl-Z); async-signal-safe.
void NoteSuspension() noexcept;

// How the program suspends itself once the request is noticed: set by the
// terminal back end (restore the terminal, stop, draw the screen again when
// continued). Without one, a request is dropped.
void SetSuspension(void (*suspend)());

// Suspends first when Ctrl-Z asked for it, then throws Interruption when a
// signal has been noted, unless InterruptionsHeld stands. Every wait and
// every record read calls it.
void ThrowIfInterrupted();

// While one stands, ThrowIfInterrupted leaves a noted signal for later: for
// the short ending a count writes once a signal has stopped it (a chart that
// reads the database to draw what was counted). A write still gives up on a
// reader that takes nothing (WriteAll), so nothing can hold the end long.
class InterruptionsHeld {
 public:
  InterruptionsHeld();
  ~InterruptionsHeld();
  InterruptionsHeld(const InterruptionsHeld&) = delete;
  InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;
};

// For the handler of a signal the program follows itself (a window size
// change): a WaitForInput in progress, or the next one, returns
// kOtherSignal, so a change that comes just before the wait is not missed.
// Async-signal-safe.
void WakeWaits() noexcept;

// What WaitForInput saw.
enum class InputWait { kReadable, kTimedOut, kOtherSignal };

// Waits until `descriptor` has input (or its end), `timeout_ms` milliseconds
// pass (-1: no limit) or a signal the program does not end for arrives (a
// window size change; it may also return so once for a wake from before).
// Noted signals are seen at once, as ThrowIfInterrupted sees them. A
// negative descriptor only waits.
InputWait WaitForInput(int descriptor, int timeout_ms);

}  // namespace tallyroot
