#include "platform/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace tallyroot {

std::size_t UsableCores() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
    return static_cast<std::size_t>(std::max(1, CPU_COUNT(&mask)));
  }
  // Past the mask's 1,024 processors, or where the host gives none.
  return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace tallyroot
