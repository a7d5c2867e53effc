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

// One option of the command-line count as given: its long name without the
// dashes and its value ("" for one that takes none). What the options mean,
// and which go together, is the count's to say.
struct CountOption {
  std::string name;
  std::string value;
  bool operator==(const CountOption&) const = default;
};

// What the command line asks of the host layer. None of it changes a screen,
// a text or a rule of the program.
struct HostOptions {
  // --printer TARGET: a printer device or a file to print to; empty means the
  // system print spooler.
  std::string printer_target;
  // In the order given; a later mapping of the same letter wins.
  std::vector<DriveMapping> drives;
  // --count and its companions, in the order given: when there are any, the
  // program counts without the screen and ends.
  std::vector<CountOption> count_options;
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

// Refuses a command line: "tallyroot: " and `problem`, then the usage line,
// on `err`. Gives the exit status for it, 2.
int RefuseCommandLine(std::ostream& err, const std::string& problem);

}  // namespace tallyroot
