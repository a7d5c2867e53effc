#include "platform/files/dos_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/error_numbers.h"
#include "platform/files/folder_listing.h"
#include "platform/files/name_match.h"
#include "platform/host_error.h"
#include "platform/run_time_error.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {

namespace {

constexpr char kDriveMark = ':';
constexpr char kDosSeparator = '\\';
constexpr char kHostSeparator = '/';
constexpr int kDriveCount = 26;
// Marks a host path text. No host path, argument or environment value can
// hold a zero byte, and none can be typed, so no DOS path starts with one.
constexpr char kHostPathMark = '\0';

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int DriveIndex(char letter) { return letter >= 'a' ? letter - 'a' : letter - 'A'; }

// The working directory the program started in, taken at the first use so
// that a later change of directory does not move the drives.
const std::string& StartFolder() {
  static const std::string folder = [] {
    const std::unique_ptr<char, decltype(&std::free)> path(getcwd(nullptr, 0), &std::free);
    if (!path) RaiseHostError(".");
    return std::string(path.get());
  }();
  return folder;
}

std::array<std::string, kDriveCount>& MappedDrives() {
  static std::array<std::string, kDriveCount> drives;
  return drives;
}

const std::string& DriveFolder(char letter) {
  const std::string& mapped = MappedDrives()[DriveIndex(letter)];
  return mapped.empty() ? StartFolder() : mapped;
}

struct SplitPath {
  std::string base;                // host folder the names start from
  std::vector<std::string> names;  // as the host spells them
  bool names_a_folder = false;     // the path ends in a separator
};

bool IsSeparator(char c) { return c == kDosSeparator || c == kHostSeparator; }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == kDriveMark;
}

// The names of `rest`, split at any of `separators`; empty names are
// skipped, as a drive's root and its current folder are the same.
void SplitNames(std::string_view rest, std::string_view separators, bool from_cp437,
                SplitPath& split) {
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of(separators);
    const std::string_view name = rest.substr(0, end);
    if (!name.empty()) split.names.emplace_back(from_cp437 ? Utf8FromCp437(name) : name);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

// A host path text's bytes are the host's: only "/" separates them.
SplitPath SplitHostPath(std::string_view host_path) {
  SplitPath split;
  split.base = !host_path.empty() && host_path.front() == kHostSeparator
                   ? std::string(1, kHostSeparator)
                   : StartFolder();
  SplitNames(host_path, std::string_view(&kHostSeparator, 1), false, split);
  split.names_a_folder = !host_path.empty() && host_path.back() == kHostSeparator;
  return split;
}

SplitPath Split(std::string_view path) {
  if (IsHostPathText(path)) return SplitHostPath(path.substr(1));
  SplitPath split;
  std::string_view rest = path;
  if (!rest.empty() && rest.front() == kHostSeparator) {
    split.base = std::string(1, kHostSeparator);
  } else if (HasDrive(rest)) {
    split.base = DriveFolder(rest[0]);
    rest.remove_prefix(2);
  } else {
    split.base = StartFolder();
  }
  constexpr char kSeparators[] = {kDosSeparator, kHostSeparator};
  SplitNames(rest, std::string_view(kSeparators, sizeof kSeparators), true, split);
  split.names_a_folder = !path.empty() && IsSeparator(path.back());
  return split;
}

// A path text's own bytes: a host path text's without its mark.
std::string_view PathBytes(std::string_view path) {
  return IsHostPathText(path) ? path.substr(1) : path;
}

// A path as an error message names it.
std::string ShownPath(std::string_view path) { return std::string(PathBytes(path)); }

// A folder on the way must exist and be a folder; DOS calls both failures
// "path not found".
void RequireFolder(const std::string& host_path) {
  struct stat status {};
  if (stat(host_path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) RaiseError(kPathNotFound, host_path);
    RaiseHostError(host_path);
  }
  if (!S_ISDIR(status.st_mode)) RaiseError(kPathNotFound, host_path);
}

bool Exists(const std::string& host_path) {
  struct stat status {};
  return lstat(host_path.c_str(), &status) == 0;
}

// The spelling `name` has in `host_folder`: the name itself when it exists as
// written, else the first (in byte order) entry that differs only in case,
// else the name as given, for a file still to be created.
std::string MatchName(const std::string& host_folder, std::string_view name) {
  if (Exists(JoinHostPath(host_folder, name))) return std::string(name);
  std::string best;
  if (const auto entries = FolderNames(host_folder)) {
    for (const std::string& entry : *entries) {
      if (SameNameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
  }
  return best.empty() ? std::string(name) : best;
}

std::string Assemble(const SplitPath& split) {
  std::string path = split.base;
  for (const std::string& name : split.names) path = JoinHostPath(path, name);
  if (split.names_a_folder && path.back() != kHostSeparator) path += kHostSeparator;
  return path;
}

}  // namespace

std::string HostPathText(std::string_view host_path) {
  std::string text(1, kHostPathMark);
  return text.append(host_path);
}

bool IsHostPathText(std::string_view path) {
  return !path.empty() && path.front() == kHostPathMark;
}

// The command line's bytes are the host's, a DOS path's names too: only its
// drive and its separators are DOS.
std::string CommandLinePath(std::string_view value) {
  if (!HasDrive(value)) return value.empty() ? std::string() : HostPathText(value);
  std::string host_path = DriveFolder(value[0]);
  host_path += kHostSeparator;
  host_path.append(value.substr(2));
  std::replace(host_path.begin(), host_path.end(), kDosSeparator, kHostSeparator);
  return HostPathText(host_path);
}

std::string FolderPath(std::string path) {
  const char separator = IsHostPathText(path) ? kHostSeparator : kDosSeparator;
  if (path.empty() || path.back() != separator) path += separator;
  return path;
}

void MapDrive(char letter, std::string host_folder) {
  if (!IsDriveLetter(letter)) RaiseError(kIllegalArgument);
  if (host_folder.empty() || host_folder.front() != kHostSeparator) {
    host_folder = JoinHostPath(StartFolder(), host_folder);
  }
  MappedDrives()[DriveIndex(letter)] = std::move(host_folder);
}

namespace {

SplitPath CheckedSplit(std::string_view path) {
  if (PathBytes(path).find('\0') != std::string_view::npos) {
    RaiseError(kBadFileName, ShownPath(path));
  }
  SplitPath split = Split(path);
  for (const std::string& name : split.names) {
    if (name.size() > NAME_MAX) RaiseError(kBadFileName, ShownPath(path));
  }
  return split;
}

}  // namespace

std::string HostPathAsWritten(std::string_view dos_path) {
  return Assemble(CheckedSplit(dos_path));
}

namespace {

// The first `count` names of `split` matched without regard to case, below a
// base that must be a folder; every name but the last of them must be a
// folder too, and the last when `last_is_folder`.
std::string MatchNames(const SplitPath& split, std::size_t count, bool last_is_folder) {
  RequireFolder(split.base);
  std::string path = split.base;
  for (std::size_t i = 0; i < count; ++i) {
    path = JoinHostPath(path, MatchName(path, split.names[i]));
    if (i + 1 < count || last_is_folder) RequireFolder(path);
  }
  return path;
}

}  // namespace

std::string HostPath(std::string_view dos_path) {
  const SplitPath split = CheckedSplit(dos_path);
  // Most paths are spelt as the host spells them: one look-up settles it.
  std::string as_written = Assemble(split);
  if (Exists(as_written)) return as_written;

  std::string path = MatchNames(split, split.names.size(), split.names_a_folder);
  if (split.names_a_folder && path.back() != kHostSeparator) path += kHostSeparator;
  return path;
}

HostFolderAndName HostFolderOf(std::string_view dos_path) {
  SplitPath split = CheckedSplit(dos_path);
  if (split.names.empty()) return {MatchNames(split, 0, true), ""};
  std::string name = std::move(split.names.back());
  split.names.pop_back();
  split.names_a_folder = false;
  std::string folder = Assemble(split);
  if (!Exists(folder)) folder = MatchNames(split, split.names.size(), true);
  return {std::move(folder), std::move(name)};
}

// In the order HostPath takes: the name as spelt, then the folder's check,
// then the names that differ in case.
std::string HostPathInFolder(const std::string& host_folder, std::string_view host_name) {
  std::string as_written = JoinHostPath(host_folder, host_name);
  if (Exists(as_written)) return as_written;
  RequireFolder(host_folder);
  return JoinHostPath(host_folder, MatchName(host_folder, host_name));
}

}  // namespace tallyroot
