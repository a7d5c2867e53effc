// tallyroot-builddb DESCRIPTION_FILE FOLDER: builds INDIV2.DAT, MARR2.DAT and
// NAME2.DAT in FOLDER (created when missing) from a readable description.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "tools/database_builder.h"

namespace {

constexpr char kUsage[] = "usage: tallyroot-builddb DESCRIPTION_FILE FOLDER\n";
constexpr char kHelp[] =
    "Builds a Stemhold database, the files INDIV2.DAT, MARR2.DAT and NAME2.DAT,\n"
    "in FOLDER (made when missing) from DESCRIPTION_FILE, a readable text of\n"
    "individuals and marriages such as sample/family.txt or what\n"
    "tallyroot-makefamily writes. Files of those names in FOLDER are replaced.\n";

}  // namespace

// Returns 0 on success, 1 when reading or building fails, and 2 for a wrong number of arguments.
int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage << kHelp;
    // The flush forces the text out, so that a failed write shows in the exit status.
    return std::cout.flush() ? 0 : 1;
  }
  if (argc != 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string description_path = argv[1];
  // Binary mode hands the builder the file's bytes without any newline translation, since texts
  // may hold bytes outside ASCII.
  std::ifstream in(description_path, std::ios::binary);
  if (!in) {
    std::cerr << "tallyroot-builddb: cannot read " << description_path << "\n";
    return 1;
  }
  // The braces matter: with parentheses this would declare a function instead of reading the file.
  const std::string description{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  try {
    tallyroot::BuildDatabase(description, argv[2]);
  } catch (const std::exception& fault) {
    // The builder's message names the line of a fault but not the file, so the path goes in front.
    std::cerr << "tallyroot-builddb: " << description_path << ": " << fault.what() << "\n";
    return 1;
  }
  return 0;
}
