#include "platform/host_error.h"

#include <cerrno>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

// ENOENT means "file not found" here because HostPath has already checked
// every folder on the way and raised 76 for a missing one; what is left
// missing when an open fails is the file itself.
int ErrorNumberForErrno(int host_errno) {
  switch (host_errno) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case EIO:
      return kDeviceIoError;
    case ENAMETOOLONG:
      return kBadFileName;
    default:
      return kPathFileAccessError;
  }
}

void RaiseHostError(const std::string& host_path) {
  RaiseError(ErrorNumberForErrno(errno), host_path);
}

}  // namespace tallyroot
