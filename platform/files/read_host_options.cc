/*
 * Parses main's arguments and maps the drives, unless parsing set an exit status.
 */
#include "platform/files/read_host_options.h"

#include <iostream>
#include <string_view>
#include <vector>

#include "platform/files/dos_path.h"

namespace tallyroot {

HostOptions ReadHostOptions(int argc, const char* const* argv) {
  // Skips the program name; with argc 0 the range is simply empty.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  HostOptions options = ParseHostOptions(arguments, std::cout, std::cerr);
  if (options.exit_status) return options;
  for (const DriveMapping& drive : options.drives) MapDrive(drive.letter, drive.folder);
  return options;
}

}  // namespace tallyroot
