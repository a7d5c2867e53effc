#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// Paths on the host. Every function here takes a path text of one of two
// kinds. A DOS path: "X:" names a drive; each drive stands for the working
// directory the program started in unless MapDrive says otherwise. "\"
// separates names, a leading "\" starts at the drive's root, and a path
// beginning with "/" starts at the host's root. Its names are code page 437
// and reach the host as UTF-8. A host path text (HostPathText): a path that
// came from the host (the command line, the environment, a folder the host
// made), "/" alone separating its names and its bytes reaching the host as
// they stand. In both, each name is matched without regard to case against
// what its folder holds, and a relative path starts at the working directory
// the program started in.

void MapDrive(char letter, std::string host_folder);

// The path text that stands for `host_path` as its own bytes. Appending a
// name of the program's own ("INDIV2.DAT", "TR01.LST") to a folder's text
// names that file in it.
std::string HostPathText(std::string_view host_path);

// Whether `path` is a text HostPathText made.
bool IsHostPathText(std::string_view path);

// The host path text for a path given on the command line, once the drives
// are mapped. One that starts with a drive ("Q:\DB\") goes through the
// drives, "\" separating its names; any other is the host path as given.
// Either way the names are the bytes given. Empty stays empty.
std::string CommandLinePath(std::string_view value);

// `path` as a folder's text, to put in front of a file's name: ended by the
// separator of its kind ("\" or "/") unless it already ends in one.
std::string FolderPath(std::string path);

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
