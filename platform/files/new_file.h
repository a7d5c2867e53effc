#pragma once

#include <functional>
#include <string>

namespace tallyroot {

// Files the program makes in folders that others may write. Whatever stands
// under the name (a file, a link, a hard link, a FIFO, a device) is removed,
// never opened or followed, and the file is created new, so nothing outside
// it can be written through it and no open can wait on it.

// Creates `host_path` as a new empty regular file for writing, in place of
// whatever stood under the name; gives its descriptor. Raises the host error
// when the name cannot be replaced: 75 for a folder under it, 70 for a name
// this user may not remove.
int CreateNewFile(const std::string& host_path);

// Creates a new empty regular file for writing in the open folder
// `folder` (at host path `folder_path`, for the errors and the test seam),
// under a hidden name of its own made from `name` (".NAME.tallyroot-XXXXXX"),
// never in place of anything; gives its descriptor and sets `made_name`.
// Raises the host error of the folder (70 when this user may not write it).
int CreateFileBeside(int folder, const std::string& folder_path, const std::string& name,
                     std::string& made_name);

// For tests: runs just before each creation, after the name was made free
// or chosen, where someone who can write the folder could plant a file
// under it. Empty: nothing runs.
void SetBeforeCreationForTesting(std::function<void(const std::string& host_path)> planter);

// Opens an existing regular file for reading without following a link at
// its name and without waiting on a FIFO; gives its descriptor. Raises the
// host error (53 when it is missing) and 75 when the name holds anything but
// a regular file.
int OpenRegularFile(const std::string& host_path);

}  // namespace tallyroot
