/*
 * Reduces the filled-in search form to the criteria in use and tests records against them.
 * TakeUsedCriteria runs once before a scan, and MatchesCriteria then takes its result for each
 * record, stopping at the first disagreement. With no criterion in use, every record matches.
 */
#include "search/search_criteria.h"

namespace tallyroot {

namespace {

constexpr PackedDate kUnusedDate{};

}  // namespace

UsedCriteria TakeUsedCriteria(const SearchCriteria& criteria) {
  UsedCriteria used;
  for (int slot = 0; slot < kNodeFieldCount; ++slot) {
    // Used entries are packed to the front: if only slots 1 and 5 are filled, they become entries
    // 0 and 1, with a node_count of 2.
    if (criteria.nodes[slot] != 0) used.nodes[used.node_count++] = {slot, criteria.nodes[slot]};
  }
  if (criteria.sex.size() == 1) used.sex = static_cast<std::uint8_t>(criteria.sex[0]);
  used.sex_never_agrees = criteria.sex.size() > 1;
  for (int slot = 0; slot < kDateFieldCount; ++slot) {
    if (criteria.dates[slot] != kUnusedDate)
      used.dates[used.date_count++] = {slot, criteria.dates[slot]};
  }
  return used;
}

// Runs for every record of a scan, so it compares in place and allocates
// nothing.
bool MatchesCriteria(const UsedCriteria& used, const IndividualRecord& record) {
  for (int index = 0; index < used.node_count; ++index) {
    const UsedCriteria::Node& wanted = used.nodes[index];
    if (NodeField(record, wanted.slot) != wanted.node) return false;
  }
  if (used.sex_never_agrees || (used.sex && *used.sex != record.sex)) return false;
  for (int index = 0; index < used.date_count; ++index) {
    const UsedCriteria::Date& wanted = used.dates[index];
    if (DateField(record, wanted.slot) != wanted.date) return false;
  }
  return true;
}

}  // namespace tallyroot
