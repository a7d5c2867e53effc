#pragma once

#include <string_view>

namespace tallyroot {

// What a host path names now, links followed.
enum class PathKind { kNothing, kFolder, kFile };

PathKind KindOfPath(std::string_view host_path);

}  // namespace tallyroot
