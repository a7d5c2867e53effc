/*
 * Compares a file's identity with those of the database files, looked up on each call.
 */
#include "database/file_names.h"

#include <string>

namespace tallyroot {

bool IsDatabaseFile(std::string_view folder, const FileIdentity& file) {
  for (const std::string_view name : {kIndividualFileName, kMarriageFileName, kNameFileName}) {
    // The name is appended directly, so `folder` must bring its own separator.
    if (IdentifyFile(std::string(folder).append(name)) == file) return true;
  }
  return false;
}

}  // namespace tallyroot
