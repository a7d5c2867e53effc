#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_identity.h"
#include "platform/files/text_file.h"

namespace tallyroot {

// Looks at the folder a file is to be put in and the name it is to have
// there, and raises the run-time error of a name that may not be replaced.
using FolderEntryCheck = std::function<void(const FileIdentity& folder, const std::string& name)>;

// A file the user named for a result, made whole before anyone sees it: the
// bytes go into a new file beside it, which takes the named file's place
// only at Commit, so that a reader finds the old file or the new one, never
// half of one. Where the name holds a FIFO or a device there is nothing to
// replace: the bytes go straight to it, as to standard output.
class ReplacingFile {
 public:
  // Links at the last name of `host_path` are followed: the file they end
  // at is replaced and the links stay. `check` sees that file, where there
  // is one, and `entry_check` the folder it is in and its name there, before
  // anything is made. The folder is held open from then on: the new file is
  // made and renamed in that very folder, whatever becomes of the path to
  // it meanwhile. Raises 75 for a folder under the name or a FIFO without a
  // reader, and the host error when no file can be made beside it (70 for a
  // folder this user may not write).
  ReplacingFile(const std::string& host_path, const OpenedFileCheck& check,
                const FolderEntryCheck& entry_check);
  // Without Commit, the new file is removed and the named one is left as it
  // was.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Raises the host error of a failed write (61 disk full).
  void Write(std::string_view bytes);
  // Writes out what is pending, closes, and puts the new file in the named
  // one's place; raises the host error of the write, the close or the
  // rename, the new file then removed.
  void Commit();

 private:
  // The folder of the name replaced, held open; -1 when writing straight.
  struct Folder {
    int descriptor = -1;
    ~Folder();
  };

  std::string target_;  // the name replaced, links followed, for the errors
  Folder folder_;
  std::string name_;  // of the file replaced, in folder_
  std::string made_;  // the new file's name in folder_; empty when none is left
  std::optional<TextFileWriter> writer_;
};

}  // namespace tallyroot
