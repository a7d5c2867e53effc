/*
 * Takes the first bytes of a record file as a snapshot, accepted only when the file shows no
 * change around the read. Each try opens the file anew, notes its size and change time, reads up
 * to the limit and notes them again. The retry loop gets whole tries from a callback and knows
 * nothing of descriptors. A host error ends the read at once; only a changed or short read is
 * tried again.
 */
#include "platform/files/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/files/record_folder.h"
#include "platform/host_error.h"
#include "platform/interruption.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

constexpr std::size_t kReadChunk = 1 << 16;

FileVersion VersionOf(int descriptor) {
  struct stat status {};
  // The type is tested on the open descriptor, so it is that of the very file read, even if the
  // name has been moved since.
  if (fstat(descriptor, &status) != 0) RaiseHostError(DescriptorPath(descriptor));
  if (!S_ISREG(status.st_mode)) {
    RaiseError(kPathFileAccessError, DescriptorPath(descriptor), "not a regular file");
  }
  return {static_cast<std::int64_t>(status.st_size),
          static_cast<std::int64_t>(status.st_ctim.tv_sec),
          static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

// Reads from the start to the end of the file, however long it has become
// meanwhile, but never past `most` bytes: memory stays bounded by that
// whatever the file holds.
std::vector<std::uint8_t> ReadToEnd(int descriptor, std::int64_t expected, std::int64_t most) {
  // A negative `most` becomes 0 before the cast, which would otherwise turn it into a huge limit.
  const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(most, 0));
  std::vector<std::uint8_t> bytes;
  // The size seen earlier only sets the reservation; a file that has grown is still read on, up to
  // the limit.
  bytes.reserve(std::min(static_cast<std::size_t>(std::max<std::int64_t>(expected, 0)), limit));
  while (bytes.size() < limit) {
    ThrowIfInterrupted();
    const std::size_t done = bytes.size();
    // With a limit of 100000, the first round asks for 65536 bytes and, if all arrive, the second
    // for 34464.
    const std::size_t wanted = std::min(kReadChunk, limit - done);
    bytes.resize(done + wanted);
    const ssize_t got = pread(descriptor, bytes.data() + done, wanted, static_cast<off_t>(done));
    if (got < 0) {
      // Shrinking a vector does not reallocate, so errno is still that of pread below. After EINTR
      // the loop starts over and looks for a pending signal first.
      bytes.resize(done);
      if (errno == EINTR) continue;
      RaiseHostError(DescriptorPath(descriptor));
    }
    // A short read leaves zeros at the end of the buffer; they are cut off, and the next round
    // goes on from there.
    bytes.resize(done + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return bytes;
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

std::vector<std::uint8_t> ReadUnchanged(const std::function<WholeRead()>& read, std::int64_t most) {
  std::string host_path;
  for (int attempt = 0; attempt < kWholeReadTries; ++attempt) {
    WholeRead got = read();
    // A file of 10 bytes must give 4 when `most` is 4, and 10 when it is 50.
    const bool whole =
        static_cast<std::int64_t>(got.bytes.size()) == std::min(got.before.size, most);
    if (got.before == got.after && whole) return std::move(got.bytes);
    host_path = std::move(got.host_path);
  }
  RaiseError(kPathFileAccessError, host_path, "the file kept changing while it was read");
}

std::vector<std::uint8_t> ReadRecordFilePrefix(std::string_view dos_folder, std::string_view name,
                                               std::int64_t most) {
  return ReadUnchanged(
      [&] {
        // Closed at the end of each try, also when a step below raises.
        const Descriptor file(OpenRecordFile(dos_folder, name));
        WholeRead read;
        read.before = VersionOf(file.get());
        read.bytes = ReadToEnd(file.get(), read.before.size, most);
        read.after = VersionOf(file.get());
        read.host_path = DescriptorPath(file.get());
        return read;
      },
      most);
}

}  // namespace tallyroot
