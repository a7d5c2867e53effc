#pragma once

#include <cstdint>
#include <functional>

#include "pedigree/pedigree_engine.h"
#include "pedigree/pedigree_figures.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot {

struct PedigreeOptions {
  // Rank the brick walls (their Sosa numbers and weights cost memory and
  // time); their number is always counted.
  bool rank_walls = false;
  // Called after each completed generation with its number and the lines
  // counted so far; may be empty.
  std::function<void(std::int16_t generation, std::int32_t lines)> progress;
  // Called after each completed generation with the engine, whose members
  // are that generation's individuals; may be empty.
  std::function<void(const PedigreeEngine& engine)> shown;
};

// Walks the ancestors of `rin` in memory over `source`, a generation at a
// time, counting lines of descent per individual rather than per line. It
// stops exactly where the list walk (WalkAncestors) stops: at the first
// empty generation, or at a loop found by the same check at the same
// generation, and raises the same overflow errors. `figures` is filled as
// each generation completes, so after a run-time error (which propagates)
// it holds the generations completed before it, with ending kError.
void WalkPedigree(PedigreeSource& source, std::int32_t rin, std::int32_t highest_rin,
                  const PedigreeOptions& options, PedigreeFigures& figures);
// The same walk in the caller's tables, for RINs 1 to 32767, which a run of
// walks reuses.
void WalkPedigree(PedigreeSource& source, std::int32_t rin, std::int32_t highest_rin,
                  const PedigreeOptions& options, PedigreeTables& tables, PedigreeFigures& figures);

// The RINs a Stemhold database's parent fields can name.
inline constexpr std::int32_t kStemholdPeople = 32767;

}  // namespace tallyroot
