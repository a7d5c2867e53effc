#include "platform/files/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/host_error.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// Someone who plants a name again between the removal and the creation is
// met by another removal; past a few rounds the name is given up as taken.
constexpr int kCreationRounds = 4;
// A hidden name taken by someone else is given up for another this often.
constexpr int kHiddenNameTries = 16;
// Room for the dot, the suffix and its letters within a name's 255 bytes.
constexpr std::size_t kLongestKeptName = 200;
constexpr char kHiddenSuffix[] = ".tallyroot-";
constexpr int kSuffixLetters = 6;

std::function<void(const std::string&)>& BeforeCreation() {
  static std::function<void(const std::string&)> planter;
  return planter;
}

// The one creation every file the program makes goes through: exclusive, so
// that nothing already under the name (a planted file, a hard link) is
// opened, and never through a link; not waiting on anything. `name` is
// taken in `folder` (AT_FDCWD: the working folder); `host_path` is its whole
// path.
int CreateExclusive(int folder, const std::string& name, const std::string& host_path) {
  if (BeforeCreation()) BeforeCreation()(host_path);
  return OpenDescriptorIn(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK);
}

std::string HiddenNameBeside(const std::string& name, std::mt19937& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string hidden = "." + name.substr(0, kLongestKeptName) + kHiddenSuffix;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int i = 0; i < kSuffixLetters; ++i) hidden += kLetters[letter(random)];
  return hidden;
}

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
    const int descriptor = CreateExclusive(AT_FDCWD, host_path, host_path);
    if (descriptor >= 0) {
      RequireBlocking(descriptor, host_path);
      return descriptor;
    }
    if (errno != EEXIST) RaiseHostError(host_path);
  }
  RaiseHostError(host_path);
}

int CreateFileBeside(int folder, const std::string& folder_path, const std::string& name,
                     std::string& made_name) {
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < kHiddenNameTries; ++attempt) {
    std::string hidden = HiddenNameBeside(name, random);
    std::string host_path = folder_path;
    host_path.append("/").append(hidden);
    const int descriptor = CreateExclusive(folder, hidden, host_path);
    if (descriptor >= 0) {
      RequireBlocking(descriptor, host_path);
      made_name = std::move(hidden);
      return descriptor;
    }
    if (errno != EEXIST) RaiseHostError(host_path);
  }
  RaiseHostError(folder_path + "/" + name);
}

void SetBeforeCreationForTesting(std::function<void(const std::string& host_path)> planter) {
  BeforeCreation() = std::move(planter);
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
