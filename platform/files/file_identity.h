#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyroot {

// One file on the host, whatever names, links or folders reach it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The name that `host_path` ends at once the links at its last name are
// followed, as an open would follow them; itself when it is no link.
std::string FollowLinks(std::string host_path);

// The file a path text names as it exists now, links followed; nothing when
// it names none (its folder or the file itself is missing).
std::optional<FileIdentity> IdentifyFile(std::string_view path);

// The file behind an open descriptor; nothing when the host cannot tell.
std::optional<FileIdentity> IdentifyDescriptor(int descriptor);

// Whether `path` names a file whose name matches `mask` (case ignored)
// inside `folder`, that folder reached by whatever spelling or link. A link
// at the path's last name is followed to the name it ends at, which need not
// exist yet: writing through the link would create that file.
bool NamesFileInFolder(std::string_view path, std::string_view folder, std::string_view mask);

// Whether `file` is one of the entries of `folder` whose names match `mask`
// (case ignored), as they stand there now: a hard link to one of them too.
bool FolderHoldsFile(std::string_view folder, std::string_view mask, const FileIdentity& file);

}  // namespace tallyroot
