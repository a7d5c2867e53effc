#pragma once

#include <cstdint>
#include <string_view>

#include "console/text_console.h"
#include "database/records.h"
#include "search/search_criteria.h"

namespace tallyroot {

// Reads every individual of INDIV2.DAT in `folder`, RIN 1 up to the header's
// highest RIN, into `record` and offers each one that matches `criteria`.
// `result` becomes the RIN the user takes, or -1 when the user stops the
// search; it is left as it was when the scan runs to the end.
void ScanIndividuals(Console& console, std::string_view folder, const SearchCriteria& criteria,
                     std::int32_t& result, ColourPair normal, ColourPair message,
                     IndividualRecord& record);

}  // namespace tallyroot
