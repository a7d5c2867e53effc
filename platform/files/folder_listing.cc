#include "platform/files/folder_listing.h"

#include <dirent.h>

#include <cerrno>
#include <memory>

namespace tallyroot {

namespace {

// Keeps errno, which tells the caller why the listing failed.
struct CloseFolder {
  void operator()(DIR* folder) const {
    const int saved_errno = errno;
    closedir(folder);
    errno = saved_errno;
  }
};

bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

}  // namespace

std::optional<std::vector<std::string>> FolderNames(const std::string& host_folder) {
  const std::unique_ptr<DIR, CloseFolder> folder(opendir(host_folder.c_str()));
  if (!folder) return std::nullopt;
  std::vector<std::string> names;
  // readdir gives nullptr both at the end and on failure; only errno tells
  // them apart, so it is cleared before each call.
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(folder.get());
    if (entry == nullptr) break;
    if (!IsDotEntry(entry->d_name)) names.emplace_back(entry->d_name);
  }
  if (errno != 0) return std::nullopt;
  return names;
}

std::string JoinHostPath(std::string_view host_folder, std::string_view name) {
  std::string path(host_folder);
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace tallyroot
