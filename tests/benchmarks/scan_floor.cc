// The floor of the Individual Search scan as a process of its own: only the
// host calls the scan's file access needs, and nothing of the program's.
// Like the scan it holds INDIV2.DAT open throughout (the open, the header
// read and a length query) and opens, reads and closes it again for every
// record after the header.
//
//   scan_floor PATH_OF_INDIV2.DAT

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace {

constexpr off_t kRecordLength = 92;
// The flags of the program's own open of a record file.
constexpr int kHostOpenFlags = O_RDWR | O_CLOEXEC | O_NOCTTY;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: scan_floor PATH_OF_INDIV2.DAT\n", stderr);
    return 2;
  }
  const char* path = argv[1];
  std::array<unsigned char, kRecordLength> buffer{};
  const int scan_handle = open(path, kHostOpenFlags);
  struct stat status {};
  if (scan_handle < 0 || pread(scan_handle, buffer.data(), buffer.size(), 0) < 0 ||
      fstat(scan_handle, &status) != 0) {
    std::perror(path);
    return 1;
  }
  for (off_t record = 1; record < status.st_size / kRecordLength; ++record) {
    const int handle = open(path, kHostOpenFlags);
    if (handle < 0 || pread(handle, buffer.data(), buffer.size(), record * kRecordLength) < 0) {
      std::perror(path);
      return 1;
    }
    close(handle);
  }
  close(scan_handle);
  return 0;
}
