#include "count/list_folder.h"

#include "count/generation_list.h"
#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "platform/scratch_folder.h"
#include "platform/text_file.h"

namespace tallyroot {

namespace {

// Creating list 1 tells whether the folder takes the lists at all; the walk
// then creates it again with its entries.
void CreateFirstList(std::string_view folder) {
  TextFileWriter(GenerationListName(folder, 1)).Close();
}

}  // namespace

// A database on a read-only folder, a write-protected disk or a CD can still
// be counted: only where the lists live changes. Every other failure, and a
// scratch folder that cannot be made, is the walk's error as before.
ListFolder::ListFolder(std::string_view database_folder) : folder(database_folder) {
  try {
    CreateFirstList(folder);
    return;
  } catch (const RunTimeError& error) {
    if (error.number != kPermissionDenied) throw;
  }
  scratch = MakeScratchFolder();
  folder = scratch;
  CreateFirstList(folder);
}

// A walk that ends by an error leaves its lists in the database folder, where
// the next walk's deletion finds them; no later walk can find a scratch
// folder, so it goes at once.
ListFolder::~ListFolder() {
  if (!scratch.empty()) DiscardScratchFolder(scratch);
}

std::string ListName(const ListFolder& lists, int number) {
  return GenerationListName(lists.folder, number);
}

void DeleteLists(ListFolder& lists) {
  DeleteFilesMatching(lists.folder, kGenerationListMask);
  if (lists.scratch.empty()) return;
  RemoveScratchFolder(lists.scratch);
  lists.scratch.clear();
}

}  // namespace tallyroot
