#include "database/file_names.h"

#include <string>

#include "platform/file_identity.h"

namespace tallyroot {

bool NamesDatabaseFile(std::string_view folder, std::string_view dos_path) {
  for (const std::string_view name : {kIndividualFileName, kMarriageFileName, kNameFileName}) {
    if (SameExistingFile(dos_path, std::string(folder).append(name))) return true;
  }
  return false;
}

}  // namespace tallyroot
