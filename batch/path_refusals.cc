/*
 * Checks the paths of a count and answers with a sentence for the user, or with nothing when there
 * is no objection. Each check turns the path into a host path, asks what kind of thing stands
 * there, and names that host path in its message. No state is kept between calls, so an answer
 * holds only for the moment it was asked.
 */
#include "batch/path_refusals.h"

#include "database/file_names.h"
#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/files/file_identity.h"
#include "platform/files/name_match.h"
#include "platform/files/path_kind.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// The host path as the user reads it: without a folder's closing separator,
// unless it is the root.
std::string Shown(std::string host_path) {
  while (host_path.size() > 1 && host_path.back() == '/') host_path.pop_back();
  // "/data//" gives "/data" and "//" gives "/", since the size test keeps the last character.
  return host_path;
}

}  // namespace

std::optional<std::string> DatabaseRefusal(const std::string& database) {
  const std::string folder = FolderPath(database);
  // An empty option has no path of its own to look up, so the folder from FolderPath stands in for
  // it.
  const std::string host_folder = HostPath(database.empty() ? folder : database);
  const std::string shown = Shown(host_folder);
  switch (KindOfPath(host_folder)) {
    case PathKind::kNothing:
      // As opening a file in it would say.
      RaiseError(kPathNotFound, shown);
    case PathKind::kFile: {
      // A path that ends in one of the three record files gets a message of its own, as the user
      // was one step away from the right folder.
      const std::string last = HostFolderOf(database).name;
      for (const std::string_view name : {kIndividualFileName, kMarriageFileName, kNameFileName}) {
        if (SameNameIgnoringCase(last, name)) {
          return shown + ": is a file of the database, not its folder";
        }
      }
      return shown + ": is not a folder";
    }
    case PathKind::kFolder:
      break;
  }
  // Opening a record file makes it when it is missing, as the screen
  // program must; a count that was only asked to read looks first.
  if (KindOfPath(HostPath(folder + std::string(kIndividualFileName))) != PathKind::kFile) {
    return shown + ": no database here (" + std::string(kIndividualFileName) + " not found)";
  }
  return std::nullopt;
}

bool NamesGedcomFile(const std::string& database) {
  // An empty option means the working folder. A path where nothing stands also gives false, which
  // leaves it to DatabaseRefusal to raise the error.
  if (database.empty() || KindOfPath(HostPath(database)) != PathKind::kFile) return false;
  const std::string last = HostFolderOf(database).name;
  for (const std::string_view name : {kIndividualFileName, kMarriageFileName, kNameFileName}) {
    if (SameNameIgnoringCase(last, name)) return false;
  }
  return true;
}

std::optional<std::string> GedcomOutputRefusal(const std::string& output,
                                               const std::string& database) {
  if (output.empty()) return std::nullopt;
  const std::string host_path = HostPath(output);
  if (KindOfPath(host_path) == PathKind::kFolder) return Shown(host_path) + ": is a folder";
  const auto written = IdentifyFile(host_path);
  // The first test matters when neither path can be identified: two empty results could otherwise
  // compare equal and refuse a usable output.
  if (written && written == IdentifyFile(HostPath(database))) {
    return Shown(host_path) + ": is the GEDCOM file being read";
  }
  return std::nullopt;
}

std::optional<std::string> OutputRefusal(const std::string& output, std::string_view folder) {
  if (output.empty()) return std::nullopt;
  const std::string host_path = HostPath(output);
  if (KindOfPath(host_path) == PathKind::kFolder) return Shown(host_path) + ": is a folder";
  for (const std::string_view name : {kIndividualFileName, kMarriageFileName, kNameFileName}) {
    // Asks by folder and name for each record file, where GedcomOutputRefusal compares the
    // identities of two files.
    if (NamesFileInFolder(output, folder, name)) {
      return Shown(host_path) + ": is a file of the database";
    }
  }
  return std::nullopt;
}

}  // namespace tallyroot
