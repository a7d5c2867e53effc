#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// Where one walk keeps its lists: the database folder, or, when that folder
// cannot be written (a read-only folder or medium), a private scratch folder
// that lives only as long as the walk.
struct ListFolder {
  // Creates list 1, empty, in `database_folder`, or in a new scratch folder
  // when the database folder refuses it with 70 (permission denied).
  explicit ListFolder(std::string_view database_folder);
  // Removes a scratch folder that is still there, with its lists.
  ~ListFolder();
  ListFolder(const ListFolder&) = delete;
  ListFolder& operator=(const ListFolder&) = delete;

  std::string folder;   // in front of every list name
  std::string scratch;  // the scratch folder's host path; empty for the database folder
};

// The name of list `number` in the chosen folder: TR01.LST, TR02.LST, ...
std::string ListName(const ListFolder& lists, int number);

// Deletes every list (mask TR0*.LST) and then the scratch folder, if any.
void DeleteLists(ListFolder& lists);

}  // namespace tallyroot
