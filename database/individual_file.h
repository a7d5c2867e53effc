#pragma once

#include <cstdint>
#include <string_view>

#include "platform/files/record_file.h"

namespace tallyroot {

// INDIV2.DAT in `folder`, held open for the whole of a scan beside the
// reader's own open of the same file for every record. Opening raises like
// every database open (76 for a missing folder); a missing file is created
// empty.
class HeldIndividualFile {
 public:
  explicit HeldIndividualFile(std::string_view folder);

  // The highest valid RIN from record 1, read whole through this handle.
  std::int32_t HighestRin();
  // The file's length in whole records, the header record included.
  std::int64_t RecordCount();

 private:
  RecordFile file_;
};

}  // namespace tallyroot
