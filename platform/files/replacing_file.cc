#include "platform/files/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/files/file_identity.h"
#include "platform/files/new_file.h"
#include "platform/host_error.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr mode_t kPermissionBits = 07777;

FileIdentity IdentityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// A FIFO or device (standard output through /dev/stdout among them): opened
// as it is, links followed, without waiting for a reader, and checked as
// opened, since the name may have changed since it was looked at.
int OpenStraight(const std::string& host_path, const OpenedFileCheck& check) {
  const int descriptor = OpenDescriptor(host_path, O_WRONLY | O_NONBLOCK);
  if (descriptor < 0) RaiseHostError(host_path);
  try {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) RaiseHostError(host_path);
    // A regular file put there since would be written in place.
    if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) {
      RaiseError(kPathFileAccessError, host_path);
    }
    check(IdentityOf(status));
    if (!ClearNonBlocking(descriptor)) RaiseHostError(host_path);
  } catch (...) {
    close(descriptor);
    throw;
  }
  return descriptor;
}

}  // namespace

ReplacingFile::Folder::~Folder() {
  if (descriptor >= 0) close(descriptor);
}

ReplacingFile::ReplacingFile(const std::string& host_path, const OpenedFileCheck& check,
                             const FolderEntryCheck& entry_check) {
  struct stat status {};
  const bool exists = stat(host_path.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) RaiseHostError(host_path);
  if (exists && S_ISDIR(status.st_mode)) RaiseError(kPathFileAccessError, host_path);
  if (exists && !S_ISREG(status.st_mode)) {
    writer_.emplace(OpenStraight(host_path, check), host_path);
    return;
  }
  target_ = FollowLinks(host_path);
  const std::size_t separator = target_.rfind('/');
  const std::string folder_path =
      separator == std::string::npos ? "." : (separator == 0 ? "/" : target_.substr(0, separator));
  name_ = separator == std::string::npos ? target_ : target_.substr(separator + 1);
  folder_.descriptor = OpenDescriptor(folder_path, O_RDONLY | O_DIRECTORY);
  if (folder_.descriptor < 0) RaiseHostError(folder_path);
  struct stat folder_status {};
  if (fstat(folder_.descriptor, &folder_status) != 0) RaiseHostError(folder_path);
  entry_check(IdentityOf(folder_status), name_);
  if (exists) {
    // The name the links end at must hold the file they reach; a link the
    // host resolves by other means (a file already deleted, a descriptor's
    // entry in /proc) names nothing that could be replaced.
    struct stat named {};
    if (fstatat(folder_.descriptor, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        IdentityOf(named) != IdentityOf(status)) {
      RaiseError(kPathFileAccessError, host_path);
    }
    check(IdentityOf(status));
  }
  const int descriptor = CreateFileBeside(folder_.descriptor, folder_path, name_, made_);
  // A failed write is told by the name the user gave: the new file goes
  // with the failure.
  writer_.emplace(descriptor, host_path);
  // The new file takes the old one's place with the old one's permissions
  // (a report kept private stays private); the owner is this user's.
  if (exists && fchmod(descriptor, status.st_mode & kPermissionBits) != 0) {
    const int saved_errno = errno;
    writer_.reset();
    unlinkat(folder_.descriptor, made_.c_str(), 0);
    errno = saved_errno;
    RaiseHostError(host_path);
  }
}

ReplacingFile::~ReplacingFile() {
  writer_.reset();
  if (!made_.empty()) unlinkat(folder_.descriptor, made_.c_str(), 0);
}

void ReplacingFile::Write(std::string_view bytes) { writer_->Write(bytes); }

void ReplacingFile::Commit() {
  if (made_.empty()) {
    writer_->Close();
    return;
  }
  writer_->CloseOnDisk();
  if (renameat(folder_.descriptor, made_.c_str(), folder_.descriptor, name_.c_str()) != 0) {
    RaiseHostError(target_);
  }
  made_.clear();
  // The rename is kept on the disk too. The file is in place by now, so a
  // folder that cannot be synced (some network file systems refuse) does
  // not make a finished count a failed one.
  fsync(folder_.descriptor);
}

}  // namespace tallyroot
