#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tallyroot {

// A file the GEDCOM reader cannot read at all (not GEDCOM text, an archive
// without its gedcom.ged): where, and what is wrong. Its text is
// "FILE:LINE: problem", the line a command-line count prints after
// "tallyroot: " before it exits with status 1.
struct GedcomError : std::runtime_error {
  GedcomError(std::string file, std::uint64_t line, std::string problem);
  std::string file;
  std::uint64_t line;
  std::string problem;
};

}  // namespace tallyroot
