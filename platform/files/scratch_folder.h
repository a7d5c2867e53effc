#pragma once

#include <string>

namespace tallyroot {

// A new folder that only this user can enter, under the host's temporary
// folder ($TMPDIR when it is an absolute path, else /tmp), for files that no
// one else may read or replace. Whatever it still holds goes with it.
class ScratchFolder {
 public:
  // Makes the folder; raises the host error when it cannot be made.
  ScratchFolder();
  // Removes the folder with every file still in it, as far as the host
  // allows, and never raises: it runs while an error unwinds the program.
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The host path, ending in "/".
  const std::string& path() const { return path_; }

  // Removes the emptied folder now; raises the host error when it cannot.
  void Remove();

 private:
  std::string path_;
  int descriptor_ = -1;  // the folder as made, even if its name is moved
};

}  // namespace tallyroot
