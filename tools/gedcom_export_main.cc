// tallyroot-exportged FOLDER: writes the database in FOLDER as a GEDCOM file
// on standard output, with the lines of descent the count follows.

#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/error_description.h"
#include "platform/files/dos_path.h"
#include "platform/run_time_error.h"
#include "tools/gedcom_export.h"

namespace {

constexpr char kUsage[] = "usage: tallyroot-exportged FOLDER\n";
constexpr char kHelp[] =
    "Writes the Stemhold database in FOLDER (INDIV2.DAT, MARR2.DAT, NAME2.DAT)\n"
    "as a GEDCOM 5.5.1 file in UTF-8 on standard output: every individual with\n"
    "its name, sex and birth date, and every parents' family the count follows.\n"
    "The database files are only read.\n";

}  // namespace

// Returns 0 on success, 1 when the database cannot be exported or the output cannot be written,
// and 2 for wrong usage.
int main(int argc, char** argv) {
  // Tested before the folder is used, so a folder called --help has to be given another way, such
  // as ./--help.
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage << kHelp;
    return 0;
  }
  if (argc != 2) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    // The whole file is built as one string before any of it is printed, so a run-time error
    // leaves standard output empty rather than holding half a file.
    std::cout << tallyroot::DatabaseAsGedcom(
        tallyroot::FolderPath(tallyroot::CommandLinePath(argv[1])));
  } catch (const tallyroot::RunTimeError& error) {
    std::cerr << "tallyroot-exportged: " << tallyroot::DescribeError(error) << "\n";
    return 1;
  }
  // Buffered output may fail only when it is flushed, for instance on a full disk.
  return std::cout.flush() ? 0 : 1;
}
