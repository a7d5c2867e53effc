#include "platform/files/record_file_open.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/host_error.h"

namespace tallyroot {

namespace {

bool IsWriteRefused(int host_errno) {
  return host_errno == EACCES || host_errno == EPERM || host_errno == EROFS ||
         host_errno == ETXTBSY;
}

}  // namespace

// The DOS open asks for read-write, then write-only, then read-only access.
// Write-only access would leave a file this class cannot read, so that step
// is left out: a refusal of read-write access goes straight to read-only.
int OpenRecordDescriptor(const std::string& host_path, const OpenAttempt& attempt) {
  int descriptor = attempt(host_path, RecordAccess::kReadWrite);
  if (descriptor >= 0) return descriptor;
  if (errno == ENOENT) {
    descriptor = attempt(host_path, RecordAccess::kCreate);
    if (descriptor >= 0) return descriptor;
  } else if (IsWriteRefused(errno)) {
    descriptor = attempt(host_path, RecordAccess::kReadOnly);
    if (descriptor >= 0) return descriptor;
  }
  RaiseHostError(host_path);
}

int OpenOnHost(const std::string& host_path, RecordAccess access) {
  int flags = O_RDONLY;
  switch (access) {
    case RecordAccess::kReadWrite:
      flags = O_RDWR;
      break;
    case RecordAccess::kCreate:
      flags = O_RDWR | O_CREAT;
      break;
    case RecordAccess::kReadOnly:
      flags = O_RDONLY;
      break;
  }
  return OpenDescriptor(host_path, flags);
}

}  // namespace tallyroot
