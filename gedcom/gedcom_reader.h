#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gedcom/gedcom_tree.h"
#include "platform/byte_stream.h"

namespace tallyroot {

// Reads a GEDCOM file (5.5, 5.5.1, 5.5.5 or 7.0) from `stream` in one pass
// and in memory that grows with its individuals, not with its notes and
// sources. The character set from the byte-order mark (UTF-8, UTF-16 by its
// mark or by its zero bytes), else from HEAD CHAR, else UTF-8. Oddities are
// counted in the tree's warnings; a stream that does not begin with
// "0 HEAD" (after an optional byte-order mark) raises GedcomError naming
// `file_name` and the line. `expected_bytes`, the stream's length where it
// is known, lets the reader make room for its individuals once.
// `run_lines` is about how many lines of records are read at a time on
// each worker thread (any number gives the same tree: tests vary it).
inline constexpr std::size_t kGedcomRunLines = 16384;
GedcomTree ReadGedcom(ByteStream& stream, const std::string& file_name,
                      std::uint64_t expected_bytes = 0, std::size_t run_lines = kGedcomRunLines);

// The same for the file at `host_path`, or for the gedcom.ged of the GEDZIP
// archive it is (found by its content, whatever its name). A file that
// cannot be opened raises the host's run-time error.
GedcomTree ReadGedcomFile(const std::string& host_path);

}  // namespace tallyroot
