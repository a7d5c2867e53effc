#include "platform/file_identity.h"

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/dos_path.h"
#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

struct FileId {
  dev_t device;
  ino_t inode;
};

// A path whose folder is missing or whose file does not exist names no file;
// that is an answer here, not a failure. Any other failure is raised.
std::optional<FileId> Identify(std::string_view dos_path) {
  std::string host_path;
  try {
    host_path = HostPath(dos_path);
  } catch (const RunTimeError& error) {
    if (error.number != kPathNotFound) throw;
    return std::nullopt;
  }
  struct stat status {};
  if (stat(host_path.c_str(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

}  // namespace

bool SameExistingFile(std::string_view dos_path, std::string_view other_dos_path) {
  const std::optional<FileId> one = Identify(dos_path);
  const std::optional<FileId> other = Identify(other_dos_path);
  return one && other && one->device == other->device && one->inode == other->inode;
}

}  // namespace tallyroot
