#include "platform/files/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/files/folder_listing.h"
#include "platform/files/name_match.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// The host gives up on a chain of links this long (MAXSYMLINKS), and so does
// the open that would follow it.
constexpr int kMostLinks = 40;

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
std::optional<std::string> ExistingHostPath(std::string_view path) {
  try {
    return HostPath(path);
  } catch (const RunTimeError& error) {
    if (error.number != kPathNotFound) throw;
    return std::nullopt;
  }
}

std::string FolderOfHostPath(const std::string& host_path) {
  const std::size_t separator = host_path.rfind('/');
  if (separator == std::string::npos) return ".";
  return separator == 0 ? "/" : host_path.substr(0, separator);
}

// The link's target as it is written; empty when `host_path` is no link.
std::string LinkTarget(const std::string& host_path) {
  struct stat status {};
  if (lstat(host_path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {};
  // The size lstat gives may be 0 (some file systems); the buffer then grows.
  std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
  for (;;) {
    const ssize_t got = readlink(host_path.c_str(), target.data(), target.size());
    if (got < 0) return {};
    if (static_cast<std::size_t>(got) < target.size()) {
      target.resize(static_cast<std::size_t>(got));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

}  // namespace

// The folders on the way are left for the host to resolve.
std::string FollowLinks(std::string host_path) {
  for (int link = 0; link < kMostLinks; ++link) {
    const std::string target = LinkTarget(host_path);
    if (target.empty()) break;
    host_path = target.front() == '/' ? target : JoinHostPath(FolderOfHostPath(host_path), target);
  }
  return host_path;
}

std::optional<FileIdentity> IdentifyFile(std::string_view path) {
  const std::optional<std::string> host_path = ExistingHostPath(path);
  if (!host_path) return std::nullopt;
  return IdentifyHostFile(*host_path);
}

std::optional<FileIdentity> IdentifyDescriptor(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return IdentityOf(status);
}

// The name is taken as the host spells it, so "tr01.lst" matches too; the
// folders are compared as files, so any spelling of the folder counts.
bool NamesFileInFolder(std::string_view path, std::string_view folder, std::string_view mask) {
  const std::optional<std::string> host_path = ExistingHostPath(path);
  if (!host_path) return false;
  const std::string named = FollowLinks(*host_path);
  const std::string_view name = std::string_view(named).substr(named.rfind('/') + 1);
  if (name.empty() || !NameMatchesMask(name, mask)) return false;
  const std::optional<FileIdentity> wanted = IdentifyFile(folder);
  const std::optional<FileIdentity> holder = IdentifyHostFile(FolderOfHostPath(named));
  return wanted && holder && *wanted == *holder;
}

bool FolderHoldsFile(std::string_view folder, std::string_view mask, const FileIdentity& file) {
  const std::optional<std::string> host_folder = ExistingHostPath(folder);
  if (!host_folder) return false;
  const auto names = FolderNames(*host_folder);
  if (!names) return false;
  for (const std::string& name : *names) {
    if (!NameMatchesMask(name, mask)) continue;
    struct stat status {};
    if (lstat(JoinHostPath(*host_folder, name).c_str(), &status) == 0 && IdentityOf(status) == file)
      return true;
  }
  return false;
}

}  // namespace tallyroot
