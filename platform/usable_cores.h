#pragma once

#include <cstddef>

namespace tallyroot {

// The processors this process may run on: those of its affinity mask (as
// `taskset` or a container's cpuset leaves it), at least one.
std::size_t UsableCores();

}  // namespace tallyroot
