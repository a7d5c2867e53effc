#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tallyroot {

// One file on the host, whatever names, links or folders reach it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The file a DOS path names as it exists now, links followed; nothing when
// it names none (its folder or the file itself is missing).
std::optional<FileIdentity> IdentifyFile(std::string_view dos_path);

// The file behind an open descriptor; nothing when the host cannot tell.
std::optional<FileIdentity> IdentifyDescriptor(int descriptor);

// Whether `dos_path` names a file whose name matches `mask` (case ignored)
// inside `dos_folder`, that folder reached by whatever spelling or link.
bool NamesFileInFolder(std::string_view dos_path, std::string_view dos_folder,
                       std::string_view mask);

}  // namespace tallyroot
