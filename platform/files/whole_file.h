#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyroot {

// What tells one version of a file from the next: its length and the time
// of its last change.
struct FileVersion {
  std::int64_t size = 0;
  std::int64_t change_seconds = 0;
  std::int64_t change_nanoseconds = 0;
  bool operator==(const FileVersion&) const = default;
};

// One whole read of a file: its version before the read, the bytes read,
// its version after.
struct WholeRead {
  FileVersion before;
  std::vector<std::uint8_t> bytes;
  FileVersion after;
  std::string host_path;  // for the error when the file never holds still
};

// How many times a file is read before it is taken to be changing all the
// time.
inline constexpr int kWholeReadTries = 3;

// Reads with `read` until one read saw the file the same before and after
// and got as many bytes as it then held, or `most` of them where it held
// more; raises 75 naming the file when kWholeReadTries reads all saw it
// change.
std::vector<std::uint8_t> ReadUnchanged(const std::function<WholeRead()>& read, std::int64_t most);

// The first `most` bytes of record file `name` of `dos_folder` (all of it
// when shorter) as one consistent snapshot, opened as every record read
// opens it (a missing file in an existing folder is created empty; 76 for a
// missing folder). The file is opened afresh for each try and read in
// chunks, with a pending signal noticed between them (Interruption). A
// name that holds anything but a regular file (a device, a FIFO, a link to
// one) raises 75: its length says nothing about what a read would give.
std::vector<std::uint8_t> ReadRecordFilePrefix(std::string_view dos_folder, std::string_view name,
                                               std::int64_t most);

}  // namespace tallyroot
