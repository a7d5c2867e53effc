#include "platform/files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/files/folder_listing.h"
#include "platform/files/name_match.h"
#include "platform/files/new_file.h"
#include "platform/host_error.h"
#include "platform/interruption.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// Output is gathered up to this size before it goes to the host.
constexpr std::size_t kWriteBufferSize = 64 * 1024;
constexpr std::size_t kReadChunkSize = 4096;
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// A file as it stood when this program last wrote it. A new file can get
// the inode of one just deleted, but not its change time, which only the
// host sets.
struct FileVersion {
  FileIdentity identity;
  std::int64_t size = 0;
  std::int64_t changed_seconds = 0;
  std::int64_t changed_nanoseconds = 0;
  bool operator==(const FileVersion&) const = default;
};

std::optional<FileVersion> VersionOf(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return FileVersion{
      {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
      status.st_size,
      status.st_ctim.tv_sec,
      status.st_ctim.tv_nsec};
}

// The files this program made new, by host path. Between writing a list and
// reading it back, anyone who can write the folder could put another file
// under its name; the version kept here tells.
class MadeFiles {
 public:
  void Note(const std::string& host_path, int descriptor) {
    const std::optional<FileVersion> version = VersionOf(descriptor);
    const std::lock_guard<std::mutex> hold(mutex_);
    // A file the host cannot describe can never be read back as ours.
    made_[host_path] = version.value_or(FileVersion{});
  }
  void Forget(const std::string& host_path) {
    const std::lock_guard<std::mutex> hold(mutex_);
    made_.erase(host_path);
  }
  // False for a name this program made that now holds another file, or the
  // same file changed since it was last written here.
  bool StillOurs(const std::string& host_path, int descriptor) {
    const std::optional<FileVersion> version = VersionOf(descriptor);
    const std::lock_guard<std::mutex> hold(mutex_);
    const auto made = made_.find(host_path);
    return made == made_.end() || (version && made->second == *version);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, FileVersion> made_;
};

MadeFiles& Made() {
  static MadeFiles files;
  return files;
}

int MakeNewFile(const std::string& host_path) {
  const int descriptor = CreateNewFile(host_path);
  Made().Note(host_path, descriptor);
  return descriptor;
}

// Opened without O_TRUNC, so that `check` sees the file before anything in
// it is lost; a device or FIFO has nothing to empty.
int OpenUsersFile(const std::string& host_path, const OpenedFileCheck& check) {
  const int descriptor = OpenDescriptor(host_path, O_WRONLY | O_CREAT | O_NONBLOCK);
  if (descriptor < 0) RaiseHostError(host_path);
  try {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) RaiseHostError(host_path);
    check(FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                       static_cast<std::uint64_t>(status.st_ino)});
    if (S_ISREG(status.st_mode) && ftruncate(descriptor, 0) != 0) RaiseHostError(host_path);
    if (!ClearNonBlocking(descriptor)) RaiseHostError(host_path);
  } catch (...) {
    close(descriptor);
    throw;
  }
  return descriptor;
}

// A FIFO or device named as the output whose reader has gone is a broken
// pipe, as standard output's is.
[[noreturn]] void RaiseWriteError(const std::string& host_path) {
  if (errno == EINTR) ThrowIfInterrupted();
  if (errno == EPIPE) RaiseBrokenPipe(host_path);
  RaiseHostError(host_path);
}

int OpenMadeFile(const std::string& host_path) {
  const int descriptor = OpenRegularFile(host_path);
  if (!Made().StillOurs(host_path, descriptor)) {
    close(descriptor);
    RaiseError(kPathFileAccessError, host_path);
  }
  return descriptor;
}

}  // namespace

TextFileWriter::TextFileWriter(const NewFileName& name)
    : host_path_(HostPath(name.dos_path)), made_new_(true), descriptor_(MakeNewFile(host_path_)) {}

TextFileWriter::TextFileWriter(std::string_view dos_path)
    : TextFileWriter(dos_path, [](const FileIdentity&) {}) {}

TextFileWriter::TextFileWriter(std::string_view dos_path, const OpenedFileCheck& check)
    : host_path_(HostPath(dos_path)),
      made_new_(false),
      descriptor_(OpenUsersFile(host_path_, check)) {}

TextFileWriter::TextFileWriter(int descriptor, std::string host_path)
    : host_path_(std::move(host_path)), made_new_(false), descriptor_(descriptor) {}

// The destructor runs on its own only while an error that has already been
// raised unwinds the program (after Close there is nothing left to do). It
// puts out what was written, as the end of a program closes its files, but
// it must not raise a second error in the middle of the first.
TextFileWriter::~TextFileWriter() {
  if (descriptor_ < 0) return;
  WriteAll(descriptor_, pending_);
  close(descriptor_);
}

void TextFileWriter::Write(std::string_view bytes) {
  pending_.append(bytes);
  if (pending_.size() < kWriteBufferSize) return;
  const bool written = WriteAll(descriptor_, pending_);
  // What could not be written is dropped: the error ends the program, and
  // the destructor must not try the same bytes again.
  pending_.clear();
  if (!written) RaiseWriteError(host_path_);
}

void TextFileWriter::Close() { Finish(false); }

void TextFileWriter::CloseOnDisk() { Finish(true); }

void TextFileWriter::Finish(bool on_disk) {
  if (descriptor_ < 0) return;
  const int descriptor = descriptor_;
  descriptor_ = -1;
  const bool written = WriteAll(descriptor, pending_) && (!on_disk || fsync(descriptor) == 0);
  pending_.clear();
  if (!written) {
    const int saved_errno = errno;
    close(descriptor);
    errno = saved_errno;
    RaiseWriteError(host_path_);
  }
  if (made_new_) Made().Note(host_path_, descriptor);
  // A file system that writes late (a network share, a full quota) reports
  // its failure here.
  if (close(descriptor) != 0 && errno != EINTR) RaiseHostError(host_path_);
}

TextFileReader::TextFileReader(std::string_view dos_path)
    : host_path_(HostPath(dos_path)), descriptor_(OpenMadeFile(host_path_)) {}

TextFileReader::~TextFileReader() { close(descriptor_); }

// The line is not copied: the walk reads one line per list entry. Its lines
// are a few bytes long, so the line feed is looked for in line rather than
// by a call to the library's search.
bool TextFileReader::ReadLine(std::string_view& line) {
  for (;;) {
    const auto found = std::find(buffer_.begin() + static_cast<std::ptrdiff_t>(position_),
                                 buffer_.end(), kLineFeed);
    if (found != buffer_.end()) {
      const auto line_feed = static_cast<std::size_t>(found - buffer_.begin());
      std::size_t end = line_feed;
      if (end > position_ && buffer_[end - 1] == kCarriageReturn) --end;
      line = std::string_view(buffer_).substr(position_, end - position_);
      position_ = line_feed + 1;
      return true;
    }
    if (at_end_) {
      // The last line of a file may lack its line end.
      if (position_ == buffer_.size()) return false;
      line = std::string_view(buffer_).substr(position_);
      position_ = buffer_.size();
      return true;
    }
    buffer_.erase(0, position_);
    position_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + kReadChunkSize);
    ssize_t got;
    do {
      got = read(descriptor_, buffer_.data() + kept, kReadChunkSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      buffer_.resize(kept);
      RaiseHostError(host_path_);
    }
    buffer_.resize(kept + static_cast<std::size_t>(got));
    at_end_ = got == 0;
  }
}

namespace {

// The regular files of `names` in `host_folder` that match `mask`: folders,
// links and devices that happen to match are not ours to remove.
std::vector<std::string> MatchingFiles(const std::string& host_folder,
                                       const std::vector<std::string>& names,
                                       std::string_view mask) {
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    if (!NameMatchesMask(name, mask)) continue;
    std::string path = JoinHostPath(host_folder, name);
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) paths.push_back(path);
  }
  return paths;
}

}  // namespace

void DeleteFilesMatching(std::string_view dos_folder, std::string_view mask) {
  const std::string folder = HostPath(dos_folder);
  const auto names = FolderNames(folder);
  if (!names) {
    if (errno == ENOENT || errno == ENOTDIR) RaiseError(kPathNotFound, folder);
    RaiseHostError(folder);
  }
  for (const std::string& path : MatchingFiles(folder, *names, mask)) {
    // A file that has gone in the meantime is as good as deleted.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) RaiseHostError(path);
    Made().Forget(path);
  }
}

void DiscardFilesMatching(const std::string& host_folder, std::string_view mask) noexcept {
  const auto names = FolderNames(host_folder);
  if (!names) return;
  for (const std::string& path : MatchingFiles(host_folder, *names, mask)) {
    unlink(path.c_str());
    Made().Forget(path);
  }
}

}  // namespace tallyroot
