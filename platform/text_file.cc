#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/dos_path.h"
#include "platform/error_numbers.h"
#include "platform/folder_listing.h"
#include "platform/host_error.h"
#include "platform/name_match.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// Output is gathered up to this size before it goes to the host.
constexpr std::size_t kWriteBufferSize = 64 * 1024;
constexpr std::size_t kReadChunkSize = 4096;
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

int OpenFile(const std::string& host_path, int flags) {
  const int descriptor = OpenDescriptor(host_path, flags);
  if (descriptor < 0) RaiseHostError(host_path);
  return descriptor;
}

}  // namespace

TextFileWriter::TextFileWriter(std::string_view dos_path)
    : host_path_(HostPath(dos_path)),
      descriptor_(OpenFile(host_path_, O_WRONLY | O_CREAT | O_TRUNC)) {}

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
  if (!written) RaiseHostError(host_path_);
}

void TextFileWriter::Close() {
  if (descriptor_ < 0) return;
  const int descriptor = descriptor_;
  descriptor_ = -1;
  const bool written = WriteAll(descriptor, pending_);
  pending_.clear();
  if (!written) {
    const int saved_errno = errno;
    close(descriptor);
    errno = saved_errno;
    RaiseHostError(host_path_);
  }
  // A file system that writes late (a network share, a full quota) reports
  // its failure here.
  if (close(descriptor) != 0 && errno != EINTR) RaiseHostError(host_path_);
}

TextFileReader::TextFileReader(std::string_view dos_path)
    : host_path_(HostPath(dos_path)), descriptor_(OpenFile(host_path_, O_RDONLY)) {}

TextFileReader::~TextFileReader() { close(descriptor_); }

bool TextFileReader::ReadLine(std::string& line) {
  for (;;) {
    const std::size_t line_feed = buffer_.find(kLineFeed, position_);
    if (line_feed != std::string::npos) {
      std::size_t end = line_feed;
      if (end > position_ && buffer_[end - 1] == kCarriageReturn) --end;
      line.assign(buffer_, position_, end - position_);
      position_ = line_feed + 1;
      return true;
    }
    if (at_end_) {
      // The last line of a file may lack its line end.
      if (position_ == buffer_.size()) return false;
      line.assign(buffer_, position_);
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

void DeleteFilesMatching(std::string_view dos_folder, std::string_view mask) {
  const std::string folder = HostPath(dos_folder);
  const auto names = FolderNames(folder);
  if (!names) {
    if (errno == ENOENT || errno == ENOTDIR) RaiseError(kPathNotFound, folder);
    RaiseHostError(folder);
  }
  for (const std::string& name : *names) {
    if (!NameMatchesMask(name, mask)) continue;
    const std::string path = JoinHostPath(folder, name);
    struct stat status {};
    // Folders, links and devices that happen to match are not ours to remove.
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    // A file that has gone in the meantime is as good as deleted.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) RaiseHostError(path);
  }
}

}  // namespace tallyroot
