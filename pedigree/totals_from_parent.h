#pragma once

#include <optional>

#include "pedigree/dyadic_sum.h"
#include "pedigree/pedigree_figures.h"

namespace tallyroot {

// The totals of a walk that ended complete, with its ecg exact, so that the
// walk of a child can be worked out from them instead of walked again.
struct CompleteTotals {
  WalkTotals totals;
  DyadicSum ecg;  // sum over g of lines / 2^(g-1), before rounding
};

// The totals of `figures`, a walk that ended complete.
CompleteTotals TotalsOfCompleteWalk(const PedigreeFigures& figures);

// The totals of the walk of someone whose one valid parent (the other is
// missing) has the complete walk `parent`: the parent's ancestry is the
// child's from generation 3 on, one generation deeper. A complete walk
// never loops, so neither does the child's, and its reads all succeeded;
// none where the child's walk would pass a limit of the count and end in an
// error instead: with `stemhold_limits` 32-bit lines and 16-bit
// generations, else 32-bit generations.
std::optional<CompleteTotals> TotalsThroughOneParent(const CompleteTotals& parent,
                                                     bool stemhold_limits);

}  // namespace tallyroot
