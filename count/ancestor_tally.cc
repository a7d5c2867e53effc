#include "count/ancestor_tally.h"

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

AncestorTally::AncestorTally(TallySink& sink, PedigreeSource& source, std::int32_t rin,
                             bool lines_per_rin, bool rank_walls)
    : sink_(sink), engine_(source, rin, rank_walls, /*lines_in_32_bits=*/true, tables_, figures_) {
  if (lines_per_rin) lines_per_rin_.assign(RinSet::kCapacity, 0);
}

void AncestorTally::GenerationComplete(std::int16_t generation, std::int32_t count) {
  // The engine gathers by individual what the list holds by line; other
  // lines than the list's mean the files changed under the walk.
  const bool agrees = generation == 2
                          ? engine_.Start() && figures_.generations.back().lines == count
                          : engine_.FollowParents() == count;
  if (!agrees) RaiseError(kDeviceIoError);
  if (generation != 2) engine_.Accept();

  const bool listing = !lines_per_rin_.empty();
  if (listing) {
    for (const PedigreeMember& member : engine_.members()) {
      const auto rin = static_cast<std::int16_t>(member.rin);
      generation_.Insert(rin);
      lines_per_rin_[static_cast<std::size_t>(rin)] = static_cast<std::int32_t>(member.lines);
    }
  }
  sink_.Generation(figures_.generations.back(), generation_, lines_per_rin_);
  if (listing) {
    generation_.ForEach(
        [this](std::int16_t rin) { lines_per_rin_[static_cast<std::size_t>(rin)] = 0; });
    generation_.Clear();
  }
}

void AncestorTally::NoParents(std::int32_t /*rin*/) {
  if (engine_.Start()) RaiseError(kDeviceIoError);
  End(WalkEnding::kComplete);
}

void AncestorTally::WalkComplete(std::int16_t /*last*/, std::int32_t /*total*/) {
  End(WalkEnding::kComplete);
}

// The generation being listed when the loop showed is not counted, as the
// report does not count it.
void AncestorTally::WalkLooped(std::int16_t /*last*/, std::int32_t /*total*/) {
  End(WalkEnding::kLoop);
}

const WalkTotals& AncestorTally::Stopped() {
  if (!ended_) {
    ended_ = true;
    engine_.Finish(WalkEnding::kError);
    sink_.Walls(figures_.walls);
  }
  return figures_.totals;
}

void AncestorTally::End(WalkEnding ending) {
  engine_.Finish(ending);
  ended_ = true;
  sink_.Walls(figures_.walls);
  sink_.End(figures_.totals);
}

}  // namespace tallyroot
