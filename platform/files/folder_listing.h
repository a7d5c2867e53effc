#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyroot {

// The names a host folder holds ("." and ".." left out), or nothing with
// errno set when the folder cannot be read.
std::optional<std::vector<std::string>> FolderNames(const std::string& host_folder);

// `name` inside `host_folder`, with exactly one "/" between them.
std::string JoinHostPath(std::string_view host_folder, std::string_view name);

}  // namespace tallyroot
