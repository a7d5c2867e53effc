#include "database/individual_file.h"

#include <array>
#include <string>

#include "database/file_names.h"
#include "database/readers.h"
#include "database/records.h"

namespace tallyroot {

namespace {

constexpr std::int64_t kHeaderRecord = 1;

}  // namespace

HeldIndividualFile::HeldIndividualFile(std::string_view folder)
    : file_(folder, kIndividualFileName, kIndividualRecordLength) {}

// The whole record is read, so a header cut short reads on in zero bytes,
// as every record past the end of the file does.
std::int32_t HeldIndividualFile::HighestRin() {
  std::array<std::uint8_t, kIndividualRecordLength> header{};
  file_.Read(kHeaderRecord, header);
  return HighestRinFromHeader(header);
}

std::int64_t HeldIndividualFile::RecordCount() { return file_.RecordCount(); }

}  // namespace tallyroot
