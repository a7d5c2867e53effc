#pragma once

#include <cstdint>
#include <string_view>

#include "console/text_console.h"
#include "database/records.h"
#include "search/search_criteria.h"

namespace tallyroot {

// Shows "Searching ..." on row 23 and reads the individuals of INDIV2.DAT in
// `folder` into `record`, RIN 1 up to the header's highest RIN (or to the end
// of the file, when the criteria refuse a record of zeros); each one that
// matches `criteria` is shown in the form and offered with Y/N questions.
// `result` becomes the RIN the user takes, or -1 when the user stops the
// search; it is left as it was when the scan runs to the end.
void ScanIndividuals(Console& console, std::string_view folder, const SearchCriteria& criteria,
                     std::int32_t& result, ColourPair normal, ColourPair message,
                     IndividualRecord& record);

}  // namespace tallyroot
