#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "pedigree/first_loops.h"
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
  std::function<void(std::int32_t generation, const LineCount& lines)> progress;
  // Called after each completed generation with the engine, whose members
  // are that generation's individuals; may be empty.
  std::function<void(const PedigreeEngine& engine)> shown;
  // For a walk without Stemhold limits, the first loop of every person's
  // walk, found once for a whole tree (FindFirstLoops). May be null: the
  // walk searches its own ancestry (FindFirstLoop).
  const FirstLoops* first_loops = nullptr;
};

// What the Stemhold format bounds, which its drivers pass to a walk so that
// it ends as the list walk does; a source without them passes none.
struct StemholdLimits {
  // The highest RIN of the database, which bounds the list walk's loop
  // check.
  std::int32_t highest_rin = 0;
};

// Walks the ancestors of `rin` in memory over `source`, a generation at a
// time, counting lines of descent per individual rather than per line.
// With Stemhold `limits` it stops exactly where the list walk
// (WalkAncestors) stops: at the first empty generation, or at a loop found
// by the same check at the same generation, and raises the same overflow
// errors. Without them lines are exact at any size, and a loop ends the walk
// at the first generation that would hold an individual a second time
// through it, with an individual of the loop in the totals. `figures` is
// filled as each generation completes, so after a run-time error (which
// propagates) it holds the generations completed before it, with ending
// kError.
void WalkPedigree(PedigreeSource& source, std::int32_t rin,
                  const std::optional<StemholdLimits>& limits, const PedigreeOptions& options,
                  PedigreeTables& tables, PedigreeFigures& figures);
// The same walk of a Stemhold database in tables of its own, for RINs 1 to
// 32767.
void WalkPedigree(PedigreeSource& source, std::int32_t rin, const StemholdLimits& limits,
                  const PedigreeOptions& options, PedigreeFigures& figures);

// The RINs a Stemhold database's parent fields can name.
inline constexpr std::int32_t kStemholdPeople = 32767;
// The generations a walk with Stemhold limits can show: the list walk's
// generation numbers are 16 bits wide.
inline constexpr std::int32_t kStemholdGenerations = 32767;

}  // namespace tallyroot
