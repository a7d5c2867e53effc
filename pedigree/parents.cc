#include "pedigree/parents.h"

#include "database/readers.h"

namespace tallyroot {
namespace {

// A negative value would pass "not 0 and not above HighestRin", and reading
// that individual would then end the program with a bad record number; it
// names no one, so it is left out like any other missing parent.
bool IsValidParent(std::int16_t rin, std::int32_t highest_rin) {
  return rin >= 1 && rin <= highest_rin;
}

}  // namespace

Parents ValidParents(const MarriageRecord& marriage, std::int32_t highest_rin) {
  Parents parents{};
  if (IsValidParent(marriage.spouse1_rin, highest_rin)) parents[0] = marriage.spouse1_rin;
  if (IsValidParent(marriage.spouse2_rin, highest_rin)) parents[1] = marriage.spouse2_rin;
  return parents;
}

Parents FatherAndMotherBySex(const Parents& spouses, char first_sex, char second_sex) {
  const auto [first, second] = spouses;
  if (first != 0 && second != 0) {
    if (first_sex == 'F' && second_sex == 'M') return {second, first};
    return spouses;
  }
  if (first != 0) return first_sex == 'F' ? Parents{0, first} : Parents{first, 0};
  if (second != 0) return second_sex == 'M' ? Parents{second, 0} : Parents{0, second};
  return {};
}

bool LeadsToParents(const IndividualRecord& individual) {
  return individual.sex != kDeletedSex && individual.parents_marriage != 0;
}

Parents ReadParents(std::string_view folder, std::int32_t rin, std::int32_t highest_rin,
                    IndividualRecord& individual, MarriageRecord& marriage) {
  ReadIndividual(folder, rin, individual);
  if (!LeadsToParents(individual)) return {};
  ReadMarriage(folder, individual.parents_marriage, marriage);
  return ValidParents(marriage, highest_rin);
}

}  // namespace tallyroot
