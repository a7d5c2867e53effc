#pragma once

#include <cstdint>
#include <string>

namespace tallyroot {

// The description (in the database builder's format) of a made-up
// population of `people` individuals (1 to 32767) over some fourteen
// generations: founders, then each generation's couples and their children,
// spouses from the same generation (so that distant cousins marry and
// pedigrees collapse as they do in a real parish) or married in from
// outside with no parents recorded, and the gaps real research leaves: a
// parent not found, a record deleted, a wife entered as the first spouse.
// RIN 1 is one of the youngest. The same `seed` gives the same family on
// every machine. With `loop_percent`, that share of the couples with
// children has one spouse replaced by a descendant of theirs, closing a loop.
std::string MadeUpFamily(std::int32_t people, std::uint32_t seed, std::uint32_t loop_percent = 0);

// `people` men in one line of descent: RIN n is the son of RIN n + 1, so
// RIN 1's pedigree is `people` generations deep.
std::string ChainFamily(std::int32_t people);

}  // namespace tallyroot
