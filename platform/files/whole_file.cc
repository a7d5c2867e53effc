#include "platform/files/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/files/record_folder.h"
#include "platform/host_error.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr std::size_t kReadChunk = 1 << 16;

FileVersion VersionOf(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) RaiseHostError(DescriptorPath(descriptor));
  return {static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_ctim.tv_sec),
          static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

// Reads from the start to the end of the file, however long it has become
// meanwhile.
std::vector<std::uint8_t> ReadToEnd(int descriptor, std::int64_t expected) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(expected > 0 ? expected : 0));
  for (;;) {
    const std::size_t done = bytes.size();
    bytes.resize(done + kReadChunk);
    const ssize_t got =
        pread(descriptor, bytes.data() + done, kReadChunk, static_cast<off_t>(done));
    if (got < 0) {
      bytes.resize(done);
      if (errno == EINTR) continue;
      RaiseHostError(DescriptorPath(descriptor));
    }
    bytes.resize(done + static_cast<std::size_t>(got));
    if (got == 0) return bytes;
  }
}

class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  // Nothing was written, so closing cannot lose data.
  ~Descriptor() { close(descriptor_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

std::vector<std::uint8_t> ReadUnchanged(const std::function<WholeRead()>& read) {
  std::string host_path;
  for (int attempt = 0; attempt < kWholeReadTries; ++attempt) {
    WholeRead got = read();
    const bool whole = static_cast<std::int64_t>(got.bytes.size()) == got.before.size;
    if (got.before == got.after && whole) return std::move(got.bytes);
    host_path = std::move(got.host_path);
  }
  RaiseError(kPathFileAccessError, host_path, "the file kept changing while it was read");
}

std::vector<std::uint8_t> ReadWholeRecordFile(std::string_view dos_folder, std::string_view name) {
  return ReadUnchanged([&] {
    const Descriptor file(OpenRecordFile(dos_folder, name));
    WholeRead read;
    read.before = VersionOf(file.get());
    read.bytes = ReadToEnd(file.get(), read.before.size);
    read.after = VersionOf(file.get());
    read.host_path = DescriptorPath(file.get());
    return read;
  });
}

}  // namespace tallyroot
