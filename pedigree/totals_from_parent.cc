#include "pedigree/totals_from_parent.h"

#include <limits>

#include "pedigree/walk_pedigree.h"

namespace tallyroot {
namespace {

constexpr int kPlaces = 6;

}  // namespace

CompleteTotals TotalsOfCompleteWalk(const PedigreeFigures& figures) {
  CompleteTotals complete{figures.totals, {}};
  for (const GenerationFigures& generation : figures.generations) {
    complete.ecg.Add(generation.lines, generation.generation - 1);
  }
  return complete;
}

std::optional<CompleteTotals> TotalsThroughOneParent(const CompleteTotals& parent,
                                                     bool stemhold_limits) {
  const WalkTotals& above = parent.totals;
  const std::int32_t deepest =
      stemhold_limits ? kStemholdGenerations : std::numeric_limits<std::int32_t>::max();
  if ((stemhold_limits && above.lines >= std::numeric_limits<std::int32_t>::max()) ||
      above.last_generation + 1 >= deepest) {
    return std::nullopt;
  }
  CompleteTotals child;
  WalkTotals& totals = child.totals;
  // Generation 2 is the parent alone; generation g + 1 holds the parent's
  // generation g, and every one of them is new.
  totals.lines = above.lines + 1;
  totals.different = above.different + 1;
  totals.last_generation = above.last_generation + 1;
  totals.ending = WalkEnding::kComplete;
  child.ecg = parent.ecg.Halved();
  child.ecg.Add(1, 1);
  totals.ecg = child.ecg.Fixed(kPlaces);
  // One parent: generation 2 is never full, and one half of every later
  // generation is empty, so the completeness index is 0.
  totals.complete_generations = 0;
  totals.pci4 = RatioText(0, 0, kPlaces);
  totals.collapse = RatioText(totals.lines - totals.different, totals.lines, kPlaces);
  // The child is a brick wall, and so is the parent when it has none.
  totals.brick_walls = 1 + (above.no_parents ? 1 : above.brick_walls);
  return child;
}

}  // namespace tallyroot
