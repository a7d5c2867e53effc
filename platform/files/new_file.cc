#include "platform/files/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/host_error.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// Someone who plants a name again between the removal and the creation is
// met by another removal; past a few rounds the name is given up as taken.
constexpr int kCreationRounds = 4;

void RemoveName(const std::string& host_path) {
  if (unlink(host_path.c_str()) != 0 && errno != ENOENT) RaiseHostError(host_path);
}

void RequireBlocking(int descriptor, const std::string& host_path) {
  if (ClearNonBlocking(descriptor)) return;
  const int saved_errno = errno;
  close(descriptor);
  errno = saved_errno;
  RaiseHostError(host_path);
}

}  // namespace

int CreateNewFile(const std::string& host_path) {
  for (int round = 0; round < kCreationRounds; ++round) {
    RemoveName(host_path);
    const int descriptor =
        OpenDescriptor(host_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor >= 0) {
      RequireBlocking(descriptor, host_path);
      return descriptor;
    }
    if (errno != EEXIST) RaiseHostError(host_path);
  }
  RaiseHostError(host_path);
}

int OpenRegularFile(const std::string& host_path) {
  const int descriptor = OpenDescriptor(host_path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0) RaiseHostError(host_path);
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    RaiseError(kPathFileAccessError, host_path);
  }
  RequireBlocking(descriptor, host_path);
  return descriptor;
}

}  // namespace tallyroot
