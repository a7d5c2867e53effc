#include "pedigree/walk_pedigree.h"

#include <limits>

#include "pedigree/ancestry_loop.h"
#include "pedigree/pedigree_engine.h"
#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

// The list walk's loop, with the engine in place of the lists: the same
// stopping generation, the same loop check at the same generation, the
// same overflows, and reads in the order the list walk makes them.
void WalkPedigree(PedigreeSource& source, std::int32_t rin, std::int32_t highest_rin,
                  const PedigreeOptions& options, PedigreeFigures& figures) {
  PedigreeTables tables(kStemholdPeople);
  WalkPedigree(source, rin, highest_rin, options, tables, figures);
}

void WalkPedigree(PedigreeSource& source, std::int32_t rin, std::int32_t highest_rin,
                  const PedigreeOptions& options, PedigreeTables& tables,
                  PedigreeFigures& figures) {
  PedigreeEngine engine(source, rin, options.rank_walls, tables, figures);
  const auto progress = [&] {
    if (options.progress) options.progress(engine.last_generation(), figures.totals.lines);
    if (options.shown) options.shown(engine);
  };
  try {
    if (!engine.Start()) {
      engine.Finish(WalkEnding::kComplete);
      return;
    }
    progress();
    bool loop_checked = false;
    for (;;) {
      const std::int16_t last = engine.last_generation();
      if (last == std::numeric_limits<std::int16_t>::max()) RaiseError(kOverflow);
      const std::int32_t count = engine.FollowParents();
      if (count == 0) break;
      if (!loop_checked && CallsForLoopCheck(last + 1, count, highest_rin)) {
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
