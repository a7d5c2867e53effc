#include "platform/files/record_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/descriptor_io.h"
#include "platform/files/record_folder.h"
#include "platform/host_error.h"
#include "platform/interruption.h"

namespace tallyroot {

namespace {

// Reads from `offset` until `buffer` is full or the file ends; gives the
// number of bytes read. Short reads and interruptions are carried on.
std::size_t ReadAt(int descriptor, std::int64_t offset, std::span<std::uint8_t> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const std::int64_t got = ReadDescriptorAt(descriptor, buffer.subspan(done),
                                              offset + static_cast<std::int64_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseHostError(DescriptorPath(descriptor));
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

RecordFile::RecordFile(std::string_view dos_folder, std::string_view name, int record_length)
    : descriptor_(OpenRecordFile(dos_folder, name)), record_length_(record_length) {}

// Nothing was written, so closing cannot lose data and its result is of no
// use.
RecordFile::~RecordFile() { CloseDescriptor(descriptor_); }

void RecordFile::Read(std::int64_t record, std::span<std::uint8_t> buffer) {
  ThrowIfInterrupted();  // a walk or scan can run for hours between key waits
  std::size_t got = 0;
  // A record beyond what a file offset can address lies past the end of any
  // file, so it reads as zeros like every other record there. Any record of a
  // 32-bit number is addressable, which spares the division on every read.
  const std::int64_t index = record - 1;
  if (index <= std::numeric_limits<std::int32_t>::max() ||
      index <= (std::numeric_limits<off_t>::max() - record_length_) / record_length_) {
    got = ReadAt(descriptor_, index * record_length_, buffer);
  }
  if (got < buffer.size())
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(got), buffer.end(), 0);
}

std::size_t RecordFile::ReadStart(std::span<std::uint8_t> buffer) {
  return ReadAt(descriptor_, 0, buffer);
}

std::int64_t RecordFile::RecordCount() {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) RaiseHostError(DescriptorPath(descriptor_));
  return static_cast<std::int64_t>(status.st_size) / record_length_;
}

}  // namespace tallyroot
