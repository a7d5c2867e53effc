#include "search/search_criteria.h"

#include <string_view>

namespace tallyroot {

namespace {

constexpr PackedDate kUnusedDate{};

}  // namespace

// Runs for every record of a scan, so it compares in place and allocates
// nothing.
bool MatchesCriteria(const SearchCriteria& criteria, const IndividualRecord& record) {
  const auto nodes = NodeFields(record);
  for (int slot = 0; slot < kNodeFieldCount; ++slot) {
    const std::int16_t wanted = criteria.nodes[slot];
    if (wanted != 0 && wanted != nodes[slot]) return false;
  }
  const char sex = static_cast<char>(record.sex);
  if (!criteria.sex.empty() && criteria.sex != std::string_view(&sex, 1)) return false;
  const auto dates = DateFields(record);
  for (int slot = 0; slot < kDateFieldCount; ++slot) {
    const PackedDate& wanted = criteria.dates[slot];
    if (wanted != kUnusedDate && wanted != dates[slot]) return false;
  }
  return true;
}

}  // namespace tallyroot
