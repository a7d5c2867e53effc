#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// A sequential text file created for output; an existing file of the name is
// replaced. Lines end in CR LF, written by the caller.
class TextFileWriter {
 public:
  explicit TextFileWriter(std::string_view dos_path);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void Write(std::string_view bytes);
  // Flushes and closes; raises the error of a failed flush (61 disk full).
  void Close();

 private:
  std::string host_path_;  // named in the error of a failed write
  int descriptor_;
  std::string pending_;
};

// A sequential text file opened for reading line by line; raises 53 when it
// does not exist.
class TextFileReader {
 public:
  explicit TextFileReader(std::string_view dos_path);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Takes the next line without its CR LF (or lone LF); false at the end.
  bool ReadLine(std::string& line);

 private:
  std::string host_path_;  // named in the error of a failed read
  int descriptor_;
  std::string buffer_;
  std::size_t position_ = 0;
  bool at_end_ = false;
};

// Deletes every file in `dos_folder` whose name matches `mask` ("TR0*.LST":
// "*" any run of characters, "?" one character, case ignored).
void DeleteFilesMatching(std::string_view dos_folder, std::string_view mask);

}  // namespace tallyroot
