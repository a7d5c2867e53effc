#pragma once

#include <cstdint>
#include <string_view>

#include "database/records.h"
#include "pedigree/parents.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot {

// Whether generation `generation`, just listed with `count` entries, calls
// for the loop check: more entries than there are RINs repeat someone, and
// a deep generation may be a loop that never grows. Either can also be a
// sound pedigree, which the check tells apart, so it runs once per walk.
bool CallsForLoopCheck(int generation, std::int32_t count, std::int32_t highest_rin);

// True when an ancestor reached from the parents' marriage `parents_marriage`
// is his own ancestor, following parents exactly as the walk does. Reads each
// ancestor once.
bool AncestryLoops(std::string_view folder, std::int32_t highest_rin, std::int16_t parents_marriage,
                   IndividualRecord& individual, MarriageRecord& marriage);

// The same check over `source`, from the starting individual's valid parents
// `parents`, in the same order of reads. For a Stemhold source, whose
// parents are RINs 1 to 32767; a source without that bound has
// FindFirstLoop (first_loop.h).
bool AncestryLoops(PedigreeSource& source, const Parents& parents);

}  // namespace tallyroot
