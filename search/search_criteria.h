#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "database/records.h"
#include "dates/packed_date.h"
#include "search/form_fields.h"

namespace tallyroot {

// What the search form has collected: the text of every field as typed and
// the criteria taken from them. A criterion of node 0, the empty sex text or
// four zero date bytes is not used.
struct SearchCriteria {
  std::array<std::string, kFormFieldCount> texts;     // field 1 first
  std::array<std::int16_t, kNodeFieldCount> nodes{};  // by NodeFields slot
  std::string sex;                                    // upper case
  std::array<PackedDate, kDateFieldCount> dates{};    // by DateFields slot
};

// Whether the record agrees with every used criterion: the same node, the
// same sex character, the same four date bytes.
bool MatchesCriteria(const SearchCriteria& criteria, const IndividualRecord& record);

}  // namespace tallyroot
