#include "count/list_folder.h"

#include "count/generation_list.h"
#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/files/text_file.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// Creating list 1 tells whether the folder takes the lists at all; the walk
// then creates it again with its entries.
void CreateFirstList(std::string_view folder) {
  TextFileWriter(NewFileName{GenerationListName(folder, 1)}).Close();
}

}  // namespace

// A database on a read-only folder, a write-protected disk or a CD can still
// be counted: only where the lists live changes. So it does for a folder
// another count is using: the lock tells, and only its holder may replace or
// delete the lists there, left-over ones included. Every other failure, and
// a scratch folder that cannot be made, is the walk's error as before.
ListFolder::ListFolder(std::string_view database_folder)
    : folder(database_folder), lock(std::make_unique<FolderLock>(database_folder)) {
  if (lock->held()) {
    try {
      // Left-over lists go first: in a shared folder one may belong to an
      // account that this one cannot remove it for, which only the start
      // can still answer by moving the lists elsewhere.
      DeleteFilesMatching(folder, kGenerationListMask);
      CreateFirstList(folder);
      return;
    } catch (const RunTimeError& error) {
      if (error.number != kPermissionDenied) throw;
    }
  }
  lock.reset();
  scratch = std::make_unique<ScratchFolder>();
  folder = HostPathText(scratch->path());
  CreateFirstList(folder);
}

// The scratch folder goes with everything in it as its own destructor runs;
// in the database folder this walk holds the lock, so every list there is
// its own or left over.
ListFolder::~ListFolder() {
  if (!deleted && lock) DiscardFilesMatching(lock->host_folder(), kGenerationListMask);
}

NewFileName ListName(const ListFolder& lists, int number) {
  return {GenerationListName(lists.folder, number)};
}

void DeleteLists(ListFolder& lists) {
  DeleteFilesMatching(lists.folder, kGenerationListMask);
  if (lists.scratch) {
    lists.scratch->Remove();
    lists.scratch.reset();
  }
  lists.deleted = true;
}

}  // namespace tallyroot
