#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// DOS paths on the host. "X:" names a drive; each drive stands for the
// working directory the program started in unless MapDrive says otherwise.
// "\" separates names, a leading "\" starts at the drive's root, and a path
// beginning with "/" is a host path taken as it stands. Names are code page
// 437 and reach the host as UTF-8; each is matched without regard to case
// against what its folder holds.

void MapDrive(char letter, std::string host_folder);

// The host path for a DOS path. Existing names are matched without regard to
// case; a name that does not exist keeps the spelling given. Raises 76 when
// a folder on the way does not exist and 64 for a name the host cannot hold.
std::string HostPath(std::string_view dos_path);

// The host path for a DOS path spelt exactly as given, without looking at the
// file system: the cheap first try of an open that is repeated once per
// record read. Raises 64 like HostPath.
std::string HostPathAsWritten(std::string_view dos_path);

// For a caller that opens one file many times: the host folder holding the
// last name of `dos_path`, worked out as HostPath works it out (and raising
// as it does), and that last name as the host spells it.
struct HostFolderAndName {
  std::string folder;
  std::string name;
};
HostFolderAndName HostFolderOf(std::string_view dos_path);

// The host path of `host_name` in `host_folder` (as HostFolderOf gave them),
// matched without regard to case as HostPath matches it. Raises 76 when the
// name does not exist as spelt and the folder has gone.
std::string HostPathInFolder(const std::string& host_folder, std::string_view host_name);

}  // namespace tallyroot
