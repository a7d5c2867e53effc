#include "platform/files/scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/files/folder_listing.h"
#include "platform/host_error.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr char kFallbackTemporaryFolder[] = "/tmp";
constexpr char kScratchNamePattern[] = "tallyroot-lists-XXXXXX";

// Only an absolute $TMPDIR counts, as POSIX has it; its bytes are the
// host's and are used as they stand.
std::string TemporaryFolder() {
  const char* configured = std::getenv("TMPDIR");
  if (configured != nullptr && configured[0] == '/') return configured;
  return kFallbackTemporaryFolder;
}

// The folder's own name, without the "/" that would make lstat follow a
// link standing there.
std::string WithoutSeparator(const std::string& host_folder) {
  return host_folder.substr(0, host_folder.size() - 1);
}

// Whether `host_folder` is still the folder behind `descriptor`: a temporary
// folder others can write lets them move the name and put another there.
bool StillNames(const std::string& host_folder, int descriptor) {
  struct stat by_name {
  }, by_descriptor{};
  return lstat(WithoutSeparator(host_folder).c_str(), &by_name) == 0 &&
         fstat(descriptor, &by_descriptor) == 0 && S_ISDIR(by_name.st_mode) &&
         by_name.st_dev == by_descriptor.st_dev && by_name.st_ino == by_descriptor.st_ino;
}

}  // namespace

// mkdtemp makes the folder with mode 0700 under a name no one else can have
// taken, so the files in it can be neither read nor replaced by others.
ScratchFolder::ScratchFolder() {
  std::string path = JoinHostPath(TemporaryFolder(), kScratchNamePattern);
  if (mkdtemp(path.data()) == nullptr) RaiseHostError(path);
  descriptor_ = OpenDescriptor(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  if (descriptor_ < 0) {
    const int saved_errno = errno;
    rmdir(path.c_str());
    errno = saved_errno;
    RaiseHostError(path);
  }
  path_ = path + "/";
}

// The files are removed through the folder as made, so a name moved in the
// meantime cannot turn the removal onto someone else's folder.
ScratchFolder::~ScratchFolder() {
  if (descriptor_ < 0) return;
  const int listing = dup(descriptor_);
  if (DIR* folder = listing >= 0 ? fdopendir(listing) : nullptr) {
    while (const dirent* entry = readdir(folder)) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") unlinkat(descriptor_, entry->d_name, 0);
    }
    closedir(folder);
  } else if (listing >= 0) {
    close(listing);
  }
  if (StillNames(path_, descriptor_)) rmdir(WithoutSeparator(path_).c_str());
  close(descriptor_);
}

void ScratchFolder::Remove() {
  if (descriptor_ < 0) return;
  if (!StillNames(path_, descriptor_)) RaiseError(kPathNotFound, path_);
  if (rmdir(WithoutSeparator(path_).c_str()) != 0) RaiseHostError(path_);
  close(descriptor_);
  descriptor_ = -1;
}

}  // namespace tallyroot
