#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// The host's open and write calls as every file, printer and terminal writer
// here needs them: carried on after interruptions and short writes.

// Opens `host_path` with `flags`, close-on-exec and never as the controlling
// terminal; a file it creates gets read and write for everyone, less the
// umask. A descriptor, or -1 with errno set.
int OpenDescriptor(const std::string& host_path, int flags);

// Takes O_NONBLOCK off a descriptor opened with it so as not to wait in the
// open; false with errno set when the host refuses.
bool ClearNonBlocking(int descriptor);

// The host path an open descriptor names, for error messages; empty when the
// host cannot tell.
std::string DescriptorPath(int descriptor);

// Writes all of `bytes`; false with errno set when the host refuses or takes
// nothing. Async-signal-safe.
bool WriteAll(int descriptor, std::string_view bytes);

// Whether standard error, or standard output, is a terminal: a progress
// line is worth showing only on one that is not also the output.
bool StandardErrorIsTerminal();
bool StandardOutputIsTerminal();

}  // namespace tallyroot
