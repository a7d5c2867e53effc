/*
 * Maps the slot numbers of the form's fields to members of an individual's record. Whole arrays
 * serve the display of one record, while lookups of a single slot serve a scan that compares many.
 * Both ways must keep the same slot order, or a search would compare another field than the one
 * shown on the form.
 */
#include "search/form_fields.h"

namespace tallyroot {

std::array<std::int16_t, kNodeFieldCount> NodeFields(const IndividualRecord& record) {
  const auto& birth = record.birth_place_nodes;
  const auto& christening = record.christening_place_nodes;
  const auto& death = record.death_place_nodes;
  const auto& burial = record.burial_place_nodes;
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

namespace {

// The five name nodes come first; the places follow in fours.
constexpr int kNameNodeCount = 5;
constexpr int kPlacesPerEvent = 4;
// Pointers to members, in the event order NodeFields uses: birth, christening, death, burial.
constexpr std::array<std::array<std::int16_t, kPlacesPerEvent> IndividualRecord::*, 4> kPlaceNodes =
    {&IndividualRecord::birth_place_nodes, &IndividualRecord::christening_place_nodes,
     &IndividualRecord::death_place_nodes, &IndividualRecord::burial_place_nodes};
constexpr std::array<PackedDate IndividualRecord::*, kDateFieldCount> kDates = {
    &IndividualRecord::birth_date, &IndividualRecord::christening_date,
    &IndividualRecord::death_date, &IndividualRecord::burial_date};

}  // namespace

std::int16_t NodeField(const IndividualRecord& record, int slot) {
  switch (slot) {
    case 0:
      return record.surname_node;
    case 1:
      return record.given1_node;
    case 2:
      return record.given2_node;
    case 3:
      return record.given3_node;
    case 4:
      return record.title_node;
    default: {
      // Slot 14 gives place 9; 9 / 4 = 2 picks the death places and 9 % 4 = 1 the second of them,
      // as in NodeFields. Slots must stay within 0 to 20, since nothing here checks them.
      const int place = slot - kNameNodeCount;
      return (record.*kPlaceNodes[place / kPlacesPerEvent])[place % kPlacesPerEvent];
    }
  }
}

// The reference points into the record, so it is valid only while that record lives. The slot must
// be 0 to 3.
const PackedDate& DateField(const IndividualRecord& record, int slot) {
  return record.*kDates[slot];
}

}  // namespace tallyroot
