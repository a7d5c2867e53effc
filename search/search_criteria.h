#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// The criteria a search uses, gathered once for a whole scan, so that each
// record is compared with those alone; most searches use one or two of the
// 26 fields.
struct UsedCriteria {
  struct Node {
    int slot;  // NodeFields slot
    std::int16_t node;
  };
  struct Date {
    int slot;  // DateFields slot
    PackedDate date;
  };
  std::array<Node, kNodeFieldCount> nodes{};
  int node_count = 0;
  std::optional<std::uint8_t> sex;
  // A sex text of more than one character, which no Sex byte agrees with.
  bool sex_never_agrees = false;
  std::array<Date, kDateFieldCount> dates{};
  int date_count = 0;
};

UsedCriteria TakeUsedCriteria(const SearchCriteria& criteria);

// Whether the record agrees with every used criterion: the same node, the
// same sex character, the same four date bytes.
bool MatchesCriteria(const UsedCriteria& used, const IndividualRecord& record);

}  // namespace tallyroot
