#pragma once

#include <cstdint>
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

// The forms a batch count can write.
enum class BatchFormat { kText, kCsv, kJson, kSvg };

// --count RIN and its companions: the count without the screen.
struct BatchCountOptions {
  std::int32_t rin = 0;
  bool all = false;  // --count all: one row for every individual (the census)
  // --database FOLDER: a DOS path or a Linux folder; empty means the working
  // folder.
  std::string database;
  // --output FILE; empty means standard output.
  std::string output;
  BatchFormat format = BatchFormat::kText;
  bool list = false;   // --list: each generation's ancestors (csv, json)
  bool cp437 = false;  // --cp437: the report file's own bytes (text)
  // --brick-walls: the ancestors with a missing parent, ranked (text, csv,
  // json)
  bool brick_walls = false;
  bool operator==(const BatchCountOptions&) const = default;
};

// What the command line asks of the host layer. None of it changes a screen,
// a text or a rule of the program.
struct HostOptions {
  // --printer TARGET: a printer device or a file to print to; empty means the
  // system print spooler.
  std::string printer_target;
  // In the order given; a later mapping of the same letter wins.
  std::vector<DriveMapping> drives;
  // Set by --count: the program counts without the screen and ends.
  std::optional<BatchCountOptions> batch;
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

}  // namespace tallyroot
