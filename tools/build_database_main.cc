// tallyroot-builddb DESCRIPTION_FILE FOLDER: builds INDIV2.DAT, MARR2.DAT and
// NAME2.DAT in FOLDER (created when missing) from a readable description.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/database_builder.h"

// Returns 2 for a wrong number of arguments, and 1 when the description cannot be read or the
// build throws.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tallyroot-builddb DESCRIPTION_FILE FOLDER\n";
    return 2;
  }
  const std::string description_path = argv[1];
  // Binary mode hands the parser the file's bytes unchanged.
  std::ifstream in(description_path, std::ios::binary);
  if (!in) {
    std::cerr << "tallyroot-builddb: cannot read " << description_path << "\n";
    return 1;
  }
  const std::string description{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  try {
    tallyroot::BuildDatabase(description, argv[2]);
  } catch (const std::exception& fault) {
    std::cerr << "tallyroot-builddb: " << description_path << ": " << fault.what() << "\n";
    return 1;
  }
  return 0;
}
