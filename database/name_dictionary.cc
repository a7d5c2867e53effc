#include "database/name_dictionary.h"

#include <array>
#include <string>

#include "database/bytes.h"
#include "database/file_names.h"
#include "database/layout.h"
#include "database/readers.h"
#include "database/record_number.h"
#include "database/records.h"
#include "dates/upper_case.h"
#include "platform/error_numbers.h"
#include "platform/files/record_file.h"
#include "platform/run_time_error.h"

namespace tallyroot {

std::int16_t SearchNameDictionary(std::string_view folder, std::string_view text) {
  const std::string sought = UpperCase(text);
  RecordFile file(folder, kNameFileName, kNameNodeLength);
  // A sound walk visits each node of the file at most once and may step onto
  // one node past the end, which has no links; any more steps go round a loop.
  const std::int64_t step_limit = file.RecordCount() + 1;
  std::array<std::uint8_t, kNameNodeLength> bytes{};
  std::int16_t node = 1;
  for (std::int64_t step = 0; node != 0 && step < step_limit; ++step) {
    const std::int32_t record = ItemRecordNumber(node);
    if (record < 1) RaiseError(kBadRecordNumber);
    file.Read(record, bytes);
    // std::string compares its bytes as unsigned values, a prefix first.
    const int order = sought.compare(UpperCase(NodeText(bytes.data())));
    if (order == 0) return node;
    node = WordAt(bytes.data(), order < 0 ? kLeftLinkOffset : kRightLinkOffset);
  }
  return 0;
}

}  // namespace tallyroot
