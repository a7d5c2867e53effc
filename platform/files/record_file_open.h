#pragma once

#include <functional>
#include <string>

namespace tallyroot {

// The kinds of access a record file asks the host for, in the order tried.
enum class RecordAccess { kReadWrite, kCreate, kReadOnly };

// One attempt to open a host file: a descriptor, or -1 with errno set.
using OpenAttempt = std::function<int(const std::string& host_path, RecordAccess access)>;

// Opens `host_path` for RecordFile: read-write where allowed, else read only;
// a missing file is created empty. Raises the host's error when no attempt
// succeeds.
int OpenRecordDescriptor(const std::string& host_path, const OpenAttempt& attempt);

// The attempt made on the host file system.
int OpenOnHost(const std::string& host_path, RecordAccess access);

}  // namespace tallyroot
