/*
 * Opens a regular file and streams its bytes in order. OpenFileStream checks the descriptor before
 * handing it to a FileStream, which owns it from then on and closes it; until then each failure
 * path closes it. Errors name the host path.
 */
#include "platform/files/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/host_error.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

class FileStream final : public ByteStream {
 public:
  FileStream(int descriptor, std::string host_path)
      : descriptor_(descriptor), host_path_(std::move(host_path)) {}
  // Nothing was written, so closing cannot lose data.
  ~FileStream() override { CloseDescriptor(descriptor_); }
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = read(descriptor_, buffer, size);
      // May be fewer bytes than asked for; 0 for a nonzero size means the end of the file.
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) RaiseHostError(host_path_);
    }
  }

 private:
  int descriptor_;
  std::string host_path_;
};

}  // namespace

std::unique_ptr<ByteStream> OpenFileStream(const std::string& host_path) {
  // O_NONBLOCK keeps the open itself from waiting on a FIFO that has no writer, before fstat can
  // refuse it.
  const int descriptor = OpenDescriptor(host_path, O_RDONLY | O_NONBLOCK);
  if (descriptor < 0) RaiseHostError(host_path);
  // A FIFO or a device would make the read wait or never end.
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    CloseDescriptor(descriptor);
    RaiseError(kPathFileAccessError, host_path, "not a regular file");
  }
  if (!ClearNonBlocking(descriptor)) {
    // Closing may overwrite the errno that tells why the call failed.
    const int saved = errno;
    CloseDescriptor(descriptor);
    errno = saved;
    RaiseHostError(host_path);
  }
  posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
  return std::make_unique<FileStream>(descriptor, host_path);
}

}  // namespace tallyroot
