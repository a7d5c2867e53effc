// gedcom_read FILE: reads a GEDCOM file with the program's reader, as a
// process of its own for gedcom_read.sh, and prints its individuals,
// families and the warnings' summary, then the reading time and speed.

#include <chrono>
#include <filesystem>
#include <iostream>

#include "gedcom/gedcom_error.h"
#include "gedcom/gedcom_reader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gedcom_read FILE\n";
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const tallyroot::GedcomTree tree = tallyroot::ReadGedcomFile(argv[1]);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    const auto bytes = static_cast<double>(std::filesystem::file_size(argv[1]));
    std::cout << tree.size() << " individuals, " << tree.families << " families\n";
    for (const std::string& line : tallyroot::WarningSummary(tree.warnings)) {
      std::cout << "warning: " << line << "\n";
    }
    std::cout << "read " << bytes / 1e6 << " MB in " << seconds.count()
              << " s: " << bytes / 1e6 / seconds.count() << " MB/s\n";
  } catch (const tallyroot::GedcomError& error) {
    std::cerr << "gedcom_read: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
