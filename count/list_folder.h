#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/files/folder_lock.h"
#include "platform/files/scratch_folder.h"
#include "platform/files/text_file.h"

namespace tallyroot {

// Where one walk keeps its lists: the database folder, while this walk holds
// that folder's lock, or else a private scratch folder that lives only as
// long as the walk. The scratch folder serves a folder that cannot be
// written (a read-only folder or medium) and a folder whose lists belong to
// another count running at the same time, so counts never share lists.
struct ListFolder {
  // Creates list 1, empty, in `database_folder` when its lock can be taken
  // (after deleting the lists left there), or in a new scratch folder when
  // it cannot, or when the database folder refuses the deletion or the list
  // with 70 (permission denied).
  explicit ListFolder(std::string_view database_folder);
  // Removes the lists that DeleteLists has not: a walk that leaves by an
  // error or an interruption takes its lists (and scratch folder) with it.
  ~ListFolder();
  ListFolder(const ListFolder&) = delete;
  ListFolder& operator=(const ListFolder&) = delete;

  std::string folder;                      // in front of every list name
  std::unique_ptr<FolderLock> lock;        // held while the lists are in the database folder
  std::unique_ptr<ScratchFolder> scratch;  // the lists' folder otherwise
  bool deleted = false;
};

// The name of list `number` in the chosen folder: TR01.LST, TR02.LST, ...,
// each a file made new.
NewFileName ListName(const ListFolder& lists, int number);

// Deletes every list (mask TR0*.LST) and then the scratch folder, if any.
void DeleteLists(ListFolder& lists);

}  // namespace tallyroot
