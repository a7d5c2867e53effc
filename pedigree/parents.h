#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "database/records.h"

namespace tallyroot {

// The two parent RINs of one individual as the walk follows them, 0 where a
// parent is missing or not valid.
using Parents = std::array<std::int16_t, 2>;

// The spouses of a parents' marriage, Spouse1Rin first, each kept when it is
// a valid RIN (1..highest_rin) and 0 otherwise. Values of 32768 and more read
// as negative and count as missing.
Parents ValidParents(const MarriageRecord& marriage, std::int32_t highest_rin);

// The father is the parent whose Sex is M and the mother the one whose Sex
// is F; where the two do not tell them apart, Spouse1Rin is the father. A
// single parent is placed by its Sex, else by its spouse field. `spouses`
// are a marriage's valid spouses in their order, with their Sex bytes.
Parents FatherAndMotherBySex(const Parents& spouses, char first_sex, char second_sex);

// Whether the walk goes on from `individual` to its parents: it is not
// deleted and has a parents' marriage.
bool LeadsToParents(const IndividualRecord& individual);

// Reads individual `rin` and, unless it is deleted or has no parents'
// marriage, that marriage: the individual's valid parents.
Parents ReadParents(std::string_view folder, std::int32_t rin, std::int32_t highest_rin,
                    IndividualRecord& individual, MarriageRecord& marriage);

}  // namespace tallyroot
