#pragma once

#include <string>

namespace tallyroot {

// The one table from host error codes (errno) to run-time error numbers:
// ENOENT on a folder 76, on a file 53, EACCES 70, ENOSPC (and EDQUOT, EFBIG) 61, EMFILE 67,
// EIO 57, ENAMETOOLONG 64, ... Anything unknown is 75.
int ErrorNumberForErrno(int host_errno);

// Raises the run-time error for the current errno, naming the host path
// involved (empty where there is none).
[[noreturn]] void RaiseHostError(const std::string& host_path);

}  // namespace tallyroot
