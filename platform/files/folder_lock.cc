#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/files/dos_path.h"

namespace tallyroot {

// flock belongs to the open folder, not to the process, so two holders in
// one process exclude each other just as two programs do.
FolderLock::FolderLock(std::string_view dos_folder) : host_folder_(HostPath(dos_folder)) {
  const int descriptor = OpenDescriptor(host_folder_, O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  int locked;
  do {
    locked = flock(descriptor, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    close(descriptor);
    return;
  }
  descriptor_ = descriptor;
}

// Closing the folder lets the lock go.
FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace tallyroot
