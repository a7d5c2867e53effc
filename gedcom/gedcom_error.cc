/*
 * Builds the message before moving its parts into the fields, because the base class is
 * initialized first.
 */
#include "gedcom/gedcom_error.h"

namespace tallyroot {

GedcomError::GedcomError(std::string file_name, std::uint64_t line_number, std::string what)
    : std::runtime_error(file_name + ":" + std::to_string(line_number) + ": " + what),
      file(std::move(file_name)),
      line(line_number),
      problem(std::move(what)) {}

}  // namespace tallyroot
