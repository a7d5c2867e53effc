#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tallyroot {

// A database file of fixed-length records, open for reading only as far as
// this program is concerned: it has no way to write. Opening asks for read
// and write access, else read only, as the host allows; a missing file in an
// existing folder is created empty. One file may be open more than once at
// the same time. Within a RecordFolderScope for the folder, opening costs
// the host's open alone.
class RecordFile {
 public:
  // Opens file `name` of `dos_folder` (the folder's text and the name joined
  // make its DOS path). Raises the run-time error of a failed open (76 for a
  // missing folder).
  RecordFile(std::string_view dos_folder, std::string_view name, int record_length);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Reads record `record` (from 1) into `buffer`, which holds exactly one
  // record; bytes past the end of the file read as zero. The caller has
  // checked that `record` is at least 1.
  void Read(std::int64_t record, std::span<std::uint8_t> buffer);

  // Reads up to buffer.size() bytes from the start of the file; gives the
  // number read (fewer at the end of the file, 0 for an empty file).
  std::size_t ReadStart(std::span<std::uint8_t> buffer);

  // The file's length in whole records.
  std::int64_t RecordCount();

 private:
  int descriptor_;
  int record_length_;
};

}  // namespace tallyroot
