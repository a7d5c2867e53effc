#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tallyroot {

// --drive X=DIR: drive letter X (upper case) stands for the host folder DIR.
struct DriveMapping {
  char letter = 'A';
  std::string folder;
  bool operator==(const DriveMapping&) const = default;
};

// What the command line asks of the host layer. None of it changes a screen,
// a text or a rule of the program.
struct HostOptions {
  // --printer TARGET: a printer device or a file to print to; empty means the
  // system print spooler.
  std::string printer_target;
  // In the order given; a later mapping of the same letter wins.
  std::vector<DriveMapping> drives;
  // Set when the program is to end at once with this exit status: 0 after
  // --help or --version, 2 for a command line it cannot take. What there was
  // to say has been written already.
  std::optional<int> exit_status;
};

// Reads the arguments that follow the program name. Help and version go to
// `out`; for a bad command line, what is wrong and the usage line go to
// `err`. Each option may also be written --option=VALUE.
HostOptions ParseHostOptions(const std::vector<std::string_view>& arguments, std::ostream& out,
                             std::ostream& err);

// ParseHostOptions on main's arguments with standard output and standard
// error; when the program goes on, the drives are mapped (MapDrive).
HostOptions ReadHostOptions(int argc, const char* const* argv);

}  // namespace tallyroot
