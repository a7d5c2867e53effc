#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/files/file_identity.h"

namespace tallyroot {

// Looks at the file a writer has opened before anything in it is changed,
// and raises the run-time error of a file that may not be written.
using OpenedFileCheck = std::function<void(const FileIdentity& opened)>;

// The name of one of the program's own files in a folder that others may be
// able to write (a list, the default report file): such a file is made new,
// whatever stands under the name removed first and never written through
// (see platform/new_file.h).
struct NewFileName {
  std::string dos_path;
};

// A sequential text file for output. Lines end in CR LF, written by the
// caller.
class TextFileWriter {
 public:
  // The program's own file, made new. A TextFileReader of the name must then
  // find this very file.
  explicit TextFileWriter(const NewFileName& name);
  // A file the user named, as it is: an existing file (or device) is opened
  // without waiting on it (a FIFO without a reader raises 75) and emptied.
  explicit TextFileWriter(std::string_view dos_path);
  // The same, shown to `check` before it is emptied.
  TextFileWriter(std::string_view dos_path, const OpenedFileCheck& check);
  // A descriptor already open for writing, at host path `host_path`, taken
  // over: closed by this writer.
  TextFileWriter(int descriptor, std::string host_path);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void Write(std::string_view bytes);
  // Flushes and closes; raises the error of a failed flush (61 disk full).
  void Close();
  // The same, once the bytes are on the disk: for a file about to take
  // another's place, so that a crash after the rename cannot leave an empty
  // or partly written file where the old one was.
  void CloseOnDisk();

 private:
  void Finish(bool on_disk);

  std::string host_path_;  // named in the error of a failed write
  bool made_new_;          // the program's own file, to be known when read back
  int descriptor_;
  std::string pending_;
};

// A sequential text file opened for reading line by line, without following
// a link and without waiting on a FIFO; raises 53 when it does not exist,
// and 75 when it is not a regular file or not the file a TextFileWriter of
// this program made under that name.
class TextFileReader {
 public:
  explicit TextFileReader(std::string_view dos_path);
  explicit TextFileReader(const NewFileName& name) : TextFileReader(name.dos_path) {}
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Takes the next line without its CR LF (or lone LF), in the reader's own
  // buffer: `line` stays valid until the next read. False at the end.
  bool ReadLine(std::string_view& line);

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

// The same in a host folder, as far as the host allows, without raising: for
// the way out of an error.
void DiscardFilesMatching(const std::string& host_folder, std::string_view mask) noexcept;

}  // namespace tallyroot
