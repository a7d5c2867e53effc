/*
 * Checks the search's matching rule on records held in memory, with no database or screen. Each
 * test fills a SearchCriteria and an IndividualRecord by hand and passes both through one helper,
 * which first reduces the criteria to the used ones and then compares. The first two tests take
 * criteria one at a time, and the last combines four and breaks them in turn. What a
 * default-constructed criteria or record holds matters throughout, since the tests set just the
 * fields they are about.
 */
#include "search/search_criteria.h"

#include <gtest/gtest.h>

#include <functional>

namespace tallyroot {
namespace {

bool Matches(const SearchCriteria& criteria, const IndividualRecord& record) {
  return MatchesCriteria(TakeUsedCriteria(criteria), record);
}

// Each node and date criterion is compared with its own field of the record
// and with no other: a record holding the wanted value in that field alone
// matches, and one holding it in every other field does not.
TEST(SearchCriteria, EachCriterionComparesItsOwnField) {
  using Set = std::function<void(IndividualRecord&, std::int16_t)>;
  // The position in this table is the slot in criteria.nodes: five name and title slots, then four
  // places of four levels each. Burial level 3 is therefore 5 + 3 * 4 + 3 = 20, the last slot. A
  // new slot needs its setter at the same position; an entry left out at the end would be an empty
  // function, which throws when called.
  const Set nodes[kNodeFieldCount] = {
      [](IndividualRecord& r, std::int16_t v) { r.surname_node = v; },
      [](IndividualRecord& r, std::int16_t v) { r.given1_node = v; },
      [](IndividualRecord& r, std::int16_t v) { r.given2_node = v; },
      [](IndividualRecord& r, std::int16_t v) { r.given3_node = v; },
      [](IndividualRecord& r, std::int16_t v) { r.title_node = v; },
      [](IndividualRecord& r, std::int16_t v) { r.birth_place_nodes[0] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.birth_place_nodes[1] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.birth_place_nodes[2] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.birth_place_nodes[3] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.christening_place_nodes[0] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.christening_place_nodes[1] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.christening_place_nodes[2] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.christening_place_nodes[3] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.death_place_nodes[0] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.death_place_nodes[1] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.death_place_nodes[2] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.death_place_nodes[3] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.burial_place_nodes[0] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.burial_place_nodes[1] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.burial_place_nodes[2] = v; },
      [](IndividualRecord& r, std::int16_t v) { r.burial_place_nodes[3] = v; },
  };
  // Must differ from a default record's nodes, or the record that lacks it in one field would
  // match after all.
  constexpr std::int16_t kWanted = 7;
  for (int slot = 0; slot < kNodeFieldCount; ++slot) {
    SearchCriteria criteria;
    criteria.nodes[slot] = kWanted;
    IndividualRecord alone;
    nodes[slot](alone, kWanted);
    IndividualRecord all_but;
    for (int other = 0; other < kNodeFieldCount; ++other) {
      if (other != slot) nodes[other](all_but, kWanted);
    }
    EXPECT_TRUE(Matches(criteria, alone)) << "node slot " << slot;
    EXPECT_FALSE(Matches(criteria, all_but)) << "node slot " << slot;
  }

  // Same order as criteria.dates. Pointers to members serve here because each date is a whole
  // member; they could not name a single element of a place array.
  PackedDate IndividualRecord::*const dates[kDateFieldCount] = {
      &IndividualRecord::birth_date, &IndividualRecord::christening_date,
      &IndividualRecord::death_date, &IndividualRecord::burial_date};
  const PackedDate wanted{5, 3, 0x32, 0x07};
  for (int slot = 0; slot < kDateFieldCount; ++slot) {
    SearchCriteria criteria;
    criteria.dates[slot] = wanted;
    IndividualRecord alone;
    alone.*dates[slot] = wanted;
    IndividualRecord all_but;
    for (int other = 0; other < kDateFieldCount; ++other) {
      if (other != slot) all_but.*dates[other] = wanted;
    }
    EXPECT_TRUE(Matches(criteria, alone)) << "date slot " << slot;
    EXPECT_FALSE(Matches(criteria, all_but)) << "date slot " << slot;
  }
}

TEST(SearchCriteria, SexIsOneCharacterComparedExactly) {
  // An empty criterion accepts any sex, case counts, and "MM" is not cut down to its first letter.
  const struct {
    const char* criterion;
    std::uint8_t sex;
    bool matches;
  } cases[] = {
      {"", 'F', true},   {"M", 'M', true}, {"M", 'm', false},
      {"M", 'D', false}, {"M", 0, false},  {"MM", 'M', false},
  };
  for (const auto& c : cases) {
    SearchCriteria criteria;
    criteria.sex = c.criterion;
    IndividualRecord record;
    record.sex = c.sex;
    // The sex is printed as a number because a std::uint8_t would be streamed as a character,
    // unreadable when 0.
    EXPECT_EQ(Matches(criteria, record), c.matches) << '"' << c.criterion << "\" " << int{c.sex};
  }
}

// Every used criterion must agree, whichever fails.
TEST(SearchCriteria, AllUsedCriteriaMustAgree) {
  SearchCriteria criteria;
  criteria.nodes[0] = 3;
  // The last slot, so a comparison that stopped short of it would miss the second change below.
  criteria.nodes[20] = 4;
  criteria.sex = "F";
  criteria.dates[3] = PackedDate{1, 2, 3, 0};
  IndividualRecord record;
  record.surname_node = 3;
  record.burial_place_nodes[3] = 4;
  record.sex = 'F';
  record.burial_date = PackedDate{1, 2, 3, 0};
  // Without this match first, the failures expected below would prove nothing.
  EXPECT_TRUE(Matches(criteria, record));
  // Each change breaks one criterion. The date differs in its last byte alone, 0 against 1, so
  // comparing three bytes would not be enough.
  for (const auto& spoil : std::initializer_list<std::function<void(IndividualRecord&)>>{
           [](IndividualRecord& r) { r.surname_node = 9; },
           [](IndividualRecord& r) { r.burial_place_nodes[3] = 9; },
           [](IndividualRecord& r) { r.sex = 'M'; },
           [](IndividualRecord& r) { r.burial_date[3] = 1; }}) {
    // A fresh copy each time keeps earlier changes from causing the mismatch.
    IndividualRecord spoilt = record;
    spoil(spoilt);
    EXPECT_FALSE(Matches(criteria, spoilt));
  }
}

}  // namespace
}  // namespace tallyroot
