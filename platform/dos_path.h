#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// DOS paths on the host. "X:" names a drive; each drive stands for the
// working directory the program started in unless MapDrive says otherwise.
// "\" separates names, a leading "\" starts at the drive's root, and a path
// beginning with "/" is a host path taken as it stands. Each name is matched
// without regard to case against what its folder holds.

void MapDrive(char letter, std::string host_folder);

// The host path for a DOS path. Existing names are matched without regard to
// case; a name that does not exist keeps the spelling given. Raises 76 when
// a folder on the way does not exist and 64 for a name the host cannot hold.
std::string HostPath(std::string_view dos_path);

// The host path for a DOS path spelt exactly as given, without looking at the
// file system: the cheap first try of an open that is repeated once per
// record read. Raises 64 like HostPath.
std::string HostPathAsWritten(std::string_view dos_path);

}  // namespace tallyroot
