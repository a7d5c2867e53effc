#include "platform/files/file_identity.h"

#include <sys/stat.h>

#include <string>

#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/files/name_match.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

FileIdentity IdentityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FileIdentity> IdentifyHostFile(const std::string& host_path) {
  struct stat status {};
  if (stat(host_path.c_str(), &status) != 0) return std::nullopt;
  return IdentityOf(status);
}

// A path whose folder is missing names no file; that is an answer here, not
// a failure. Any other failure is raised.
std::optional<std::string> ExistingHostPath(std::string_view dos_path) {
  try {
    return HostPath(dos_path);
  } catch (const RunTimeError& error) {
    if (error.number != kPathNotFound) throw;
    return std::nullopt;
  }
}

}  // namespace

std::optional<FileIdentity> IdentifyFile(std::string_view dos_path) {
  const std::optional<std::string> host_path = ExistingHostPath(dos_path);
  if (!host_path) return std::nullopt;
  return IdentifyHostFile(*host_path);
}

std::optional<FileIdentity> IdentifyDescriptor(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return IdentityOf(status);
}

// The name is taken as the host path spells it, so "tr01.lst" matches too;
// the folders are compared as files, so any spelling of the folder counts.
bool NamesFileInFolder(std::string_view dos_path, std::string_view dos_folder,
                       std::string_view mask) {
  const std::optional<std::string> host_path = ExistingHostPath(dos_path);
  if (!host_path) return false;
  const std::size_t separator = host_path->rfind('/');
  const std::string_view name = std::string_view(*host_path).substr(separator + 1);
  if (name.empty() || !NameMatchesMask(name, mask)) return false;
  const std::optional<FileIdentity> folder = IdentifyFile(dos_folder);
  const std::optional<FileIdentity> holder =
      IdentifyHostFile(separator == 0 ? "/" : host_path->substr(0, separator));
  return folder && holder && *folder == *holder;
}

}  // namespace tallyroot
