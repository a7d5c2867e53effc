#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tallyroot {

// The host's open and write calls as every file, printer and terminal writer
// here needs them: carried on after interruptions and short writes. Opens,
// the reads of records and their closes are plain system calls: the C
// library makes each of its own a cancellation point, and once the program
// has had a second thread (the terminal's pacer) it switches cancellation on
// and off around every one, six atomic updates a record read. Nothing here
// cancels a thread.

// Opens `host_path` with `flags`, close-on-exec and never as the controlling
// terminal; a file it creates gets read and write for everyone, less the
// umask. A descriptor, or -1 with errno set.
int OpenDescriptor(const std::string& host_path, int flags);

// The same for `name` in the open folder `folder`, however the path to that
// folder has changed since it was opened.
int OpenDescriptorIn(int folder, const std::string& name, int flags);

// Reads up to buffer.size() bytes from `offset` on, once: the number read (0
// at the end of the file), or -1 with errno set.
std::int64_t ReadDescriptorAt(int descriptor, std::span<std::uint8_t> buffer, std::int64_t offset);

// Closes a descriptor, with the host's result.
int CloseDescriptor(int descriptor);

// Takes O_NONBLOCK off a descriptor opened with it so as not to wait in the
// open; false with errno set when the host refuses.
bool ClearNonBlocking(int descriptor);

// The host path an open descriptor names, for error messages; empty when the
// host cannot tell.
std::string DescriptorPath(int descriptor);

// Writes all of `bytes`; false with errno set when the host refuses or takes
// nothing. Once a signal that ends the program is noted, a reader that takes
// nothing for a tenth of a second is given up on: false with EINTR, so that
// a stopped reader (a pager scrolled back) cannot hold the end of the
// program. Async-signal-safe.
bool WriteAll(int descriptor, std::string_view bytes);

// Whether standard error, or standard output, is a terminal: a progress
// line is worth showing only on one that is not also the output.
bool StandardErrorIsTerminal();
bool StandardOutputIsTerminal();

}  // namespace tallyroot
