/*
 * Flattens a record's nodes and dates into two arrays, so that form code can reach a value by a
 * field's slot number instead of by member name.
 */
#include "search/form_fields.h"

namespace tallyroot {

std::array<std::int16_t, kNodeFieldCount> NodeFields(const IndividualRecord& record) {
  const auto& birth = record.birth_place_nodes;
  const auto& christening = record.christening_place_nodes;
  const auto& death = record.death_place_nodes;
  const auto& burial = record.burial_place_nodes;
  // The order must match the slots in kFormFields: christening[0] stands at index 9, the slot of
  // Christening place 1.
  return {record.surname_node,
          record.given1_node,
          record.given2_node,
          record.given3_node,
          record.title_node,
          birth[0],
          birth[1],
          birth[2],
          birth[3],
          christening[0],
          christening[1],
          christening[2],
          christening[3],
          death[0],
          death[1],
          death[2],
          death[3],
          burial[0],
          burial[1],
          burial[2],
          burial[3]};
}

std::array<PackedDate, kDateFieldCount> DateFields(const IndividualRecord& record) {
  return {record.birth_date, record.christening_date, record.death_date, record.burial_date};
}

}  // namespace tallyroot
