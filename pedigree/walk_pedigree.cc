#include "pedigree/walk_pedigree.h"

#include <limits>

#include "pedigree/ancestry_loop.h"
#include "pedigree/first_loop.h"
#include "pedigree/pedigree_engine.h"
#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

void WalkPedigree(PedigreeSource& source, std::int32_t rin, const StemholdLimits& limits,
                  const PedigreeOptions& options, PedigreeFigures& figures) {
  PedigreeTables tables(kStemholdPeople);
  WalkPedigree(source, rin, limits, options, tables, figures);
}

// With Stemhold limits, the list walk's loop with the engine in place of the
// lists: the same stopping generation, the same loop check at the same
// generation, the same overflows, and reads in the order the list walk
// makes them. Without them, the first loop is found before the walk, which
// then stops at its generation.
void WalkPedigree(PedigreeSource& source, std::int32_t rin,
                  const std::optional<StemholdLimits>& limits, const PedigreeOptions& options,
                  PedigreeTables& tables, PedigreeFigures& figures) {
  PedigreeEngine engine(source, rin, options.rank_walls, limits.has_value(), tables, figures);
  const auto progress = [&] {
    if (options.progress) options.progress(engine.last_generation(), figures.totals.lines);
    if (options.shown) options.shown(engine);
  };
  try {
    std::optional<FirstLoop> first_loop;
    if (!limits) {
      first_loop = options.first_loops != nullptr ? FirstLoopOf(*options.first_loops, rin)
                                                  : FindFirstLoop(source, rin);
    }
    const auto loops_at = [&](std::int64_t generation) {
      if (!first_loop || first_loop->generation != generation) return false;
      engine.Finish(WalkEnding::kLoop);
      figures.totals.looping = first_loop->individual;
      return true;
    };
    if (loops_at(2)) return;
    if (!engine.Start()) {
      engine.Finish(WalkEnding::kComplete);
      return;
    }
    progress();
    bool loop_checked = false;
    for (;;) {
      const std::int32_t last = engine.last_generation();
      // The list walk numbers its generations in 16 bits; without it, only
      // the engine's own 32 bits bound a walk, which a file of fewer than
      // 2^31 people never reaches.
      if (last == (limits ? kStemholdGenerations : std::numeric_limits<std::int32_t>::max())) {
        RaiseError(kOverflow);
      }
      const LineCount& count = engine.FollowParents();
      if (count == 0) break;
      if (loops_at(last + 1)) return;
      if (limits && !loop_checked &&
          CallsForLoopCheck(last + 1, static_cast<std::int32_t>(count.Small()),
                            limits->highest_rin)) {
        loop_checked = true;
        if (AncestryLoops(source, engine.start_parents())) {
          engine.Finish(WalkEnding::kLoop);
          return;
        }
      }
      engine.Accept();
      progress();
    }
    engine.Finish(WalkEnding::kComplete);
  } catch (const RunTimeError&) {
    engine.Finish(WalkEnding::kError);
    throw;
  }
}

}  // namespace tallyroot
