/*
 * Sorts a path by stat: any failure, a dangling link included, gives kNothing, and a device kFile.
 */
#include "platform/files/path_kind.h"

#include <sys/stat.h>

#include <string>

namespace tallyroot {

PathKind KindOfPath(std::string_view host_path) {
  struct stat status {};
  if (stat(std::string(host_path).c_str(), &status) != 0) return PathKind::kNothing;
  return S_ISDIR(status.st_mode) ? PathKind::kFolder : PathKind::kFile;
}

}  // namespace tallyroot
