#include "platform/descriptor_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/interruption.h"

namespace tallyroot {

namespace {

constexpr mode_t kOrdinaryFileMode = 0666;
// Milliseconds a write waits for its reader once the program is ending.
constexpr int kLastWritesWait = 100;

}  // namespace

// On 64-bit hosts the calls go to the kernel directly. Elsewhere the C
// library's own calls are kept: it adds O_LARGEFILE to opens and splits a
// read's offset in two halves in the order that machine wants.
#if defined(__LP64__)

int OpenDescriptor(const std::string& host_path, int flags) {
  long descriptor;
  do {
    descriptor = syscall(SYS_openat, AT_FDCWD, host_path.c_str(), flags | O_CLOEXEC | O_NOCTTY,
                         kOrdinaryFileMode);
  } while (descriptor < 0 && errno == EINTR);
  return static_cast<int>(descriptor);
}

std::int64_t ReadDescriptorAt(int descriptor, std::span<std::uint8_t> buffer, std::int64_t offset) {
  return syscall(SYS_pread64, descriptor, buffer.data(), buffer.size(), offset);
}

int CloseDescriptor(int descriptor) { return static_cast<int>(syscall(SYS_close, descriptor)); }

#else

int OpenDescriptor(const std::string& host_path, int flags) {
  int descriptor;
  do {
    descriptor = open(host_path.c_str(), flags | O_CLOEXEC | O_NOCTTY, kOrdinaryFileMode);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

std::int64_t ReadDescriptorAt(int descriptor, std::span<std::uint8_t> buffer, std::int64_t offset) {
  return pread(descriptor, buffer.data(), buffer.size(), static_cast<off_t>(offset));
}

int CloseDescriptor(int descriptor) { return close(descriptor); }

#endif

bool ClearNonBlocking(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  return flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// Linux keeps the name an open file was reached by under /proc; errno is
// left as it was, since the caller is about to report it.
std::string DescriptorPath(int descriptor) {
  const int saved_errno = errno;
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  std::string path(PATH_MAX, '\0');
  const ssize_t length = readlink(link.c_str(), path.data(), path.size());
  path.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  errno = saved_errno;
  return path;
}

int OpenDescriptorIn(int folder, const std::string& name, int flags) {
  int descriptor;
  do {
    descriptor = openat(folder, name.c_str(), flags | O_CLOEXEC | O_NOCTTY, kOrdinaryFileMode);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

// Only write(2), poll(2), errno and the noted signal, so that a signal
// handler may call it. A write that takes nothing would otherwise be tried
// for ever.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t chunk = bytes.size();
    if (PendingInterruption() != 0) {
      pollfd wait{descriptor, POLLOUT, 0};
      int ready;
      do {
        ready = poll(&wait, 1, kLastWritesWait);
      } while (ready < 0 && errno == EINTR);
      if (ready <= 0 || (wait.revents & POLLOUT) == 0) {
        errno = EINTR;
        return false;
      }
      // A reader ready for some bytes takes this many without the write
      // waiting for more room.
      chunk = std::min<std::size_t>(chunk, PIPE_BUF);
    }
    const ssize_t put = write(descriptor, bytes.data(), chunk);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    if (put == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) != 0; }

}  // namespace tallyroot
