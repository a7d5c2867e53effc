#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// An advisory lock on a folder, taken without waiting and held while the
// object lives. Any account that can read the folder can take it, a
// read-only folder included, and it leaves no file behind: it is a lock on
// the folder itself. The host lets it go when the program ends in any way.
class FolderLock {
 public:
  // Tries to take the lock on `dos_folder`; held() tells whether it did.
  explicit FolderLock(std::string_view dos_folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when another holds the lock, or when the folder cannot be locked
  // at all (it cannot be read, or its file system keeps no such locks).
  bool held() const { return descriptor_ >= 0; }
  // The folder's host path.
  const std::string& host_folder() const { return host_folder_; }

 private:
  std::string host_folder_;
  int descriptor_ = -1;
};

}  // namespace tallyroot
