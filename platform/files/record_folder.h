#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallyroot {

// An operation that reads many records of one database folder (a walk, a
// scan, one individual's display) holds a RecordFolderScope while it runs.
// Within it, the host path of each record file of that folder is worked out
// at the file's first read and kept until the scope ends, so that a later
// read only opens, reads and closes the file. A read that cannot open the
// kept path falls back to matching the name without regard to case, as any
// other open does. Scopes nest; a scope for a folder that an enclosing scope
// covers already adds nothing.
class RecordFolderScope {
 public:
  // The text `dos_folder` views must stay as it is while the scope lasts, as
  // the operation's own folder argument does: a read that passes that very
  // text is known by its address and length, without comparing it. Any other
  // text of the same folder is compared.
  explicit RecordFolderScope(std::string_view dos_folder);
  ~RecordFolderScope();
  RecordFolderScope(const RecordFolderScope&) = delete;
  RecordFolderScope& operator=(const RecordFolderScope&) = delete;

  // The innermost scope covering `dos_folder`, or none.
  static RecordFolderScope* Covering(std::string_view dos_folder);

 private:
  struct KeptFile {
    std::string name;         // as the reader names it
    std::string host_folder;  // the folder that holds it
    std::string host_name;    // its last name, spelt for the host
    std::string host_path;    // the two joined: the path each read opens
  };
  // Adds file `name` of this scope's folder.
  const KeptFile& Keep(std::string_view name);
  // Opens a kept file for RecordFile.
  static int Open(const KeptFile& file);
  friend int OpenRecordFile(std::string_view dos_folder, std::string_view name);

  // Whether `dos_folder` names this scope's folder.
  bool Covers(std::string_view dos_folder) const;

  std::string_view given_folder_;  // compared by address and length only
  std::string dos_folder_;
  std::vector<KeptFile> files_;
  RecordFolderScope* enclosing_ = nullptr;
  bool active_ = false;
};

// Opens `name` in `dos_folder` for RecordFile, through the scope covering
// the folder if there is one. Raises the run-time error of a failed open.
int OpenRecordFile(std::string_view dos_folder, std::string_view name);

}  // namespace tallyroot
