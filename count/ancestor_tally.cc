/*
 * Turns the events of a walk into figures per generation and running totals for a sink.
 * ParentsListed gathers the generation being listed; GenerationComplete works out its figures,
 * merges it into the whole walk, reports it and empties it for the next. Parents gathered after
 * the last completed generation never reach the totals.
 */
#include "count/ancestor_tally.h"

namespace tallyroot {

AncestorTally::AncestorTally(TallySink& sink, bool lines_per_rin) : sink_(sink) {
  if (lines_per_rin) lines_per_rin_.assign(RinSet::kCapacity, 0);
}

void AncestorTally::ParentsListed(std::int16_t /*generation*/, const Parents& parents) {
  for (const std::int16_t parent : parents) {
    if (parent == 0) {
      ++missing_parents_;
      continue;
    }
    generation_.Insert(parent);
    if (!lines_per_rin_.empty()) ++lines_per_rin_[static_cast<std::size_t>(parent)];
  }
}

void AncestorTally::GenerationComplete(std::int16_t generation, std::int32_t count) {
  GenerationFigures figures;
  figures.generation = generation;
  figures.lines = count;
  figures.different = generation_.size();
  // Four lines that reach three individuals give one repeat.
  figures.repeats = count - figures.different;
  figures.missing_parents = missing_parents_;
  walk_.InsertAll(generation_);
  totals_.lines += count;
  // Taken from the merged set, not summed, since one individual can appear in several generations.
  totals_.different = walk_.size();
  totals_.last_generation = generation;
  sink_.Generation(figures, generation_, lines_per_rin_);

  // Must run before Clear, because the set names the counters to zero.
  if (!lines_per_rin_.empty()) {
    generation_.ForEach(
        [this](std::int16_t rin) { lines_per_rin_[static_cast<std::size_t>(rin)] = 0; });
  }
  generation_.Clear();
  missing_parents_ = 0;
}

void AncestorTally::NoParents(std::int32_t /*rin*/) { End(WalkEnding::kComplete); }

void AncestorTally::WalkComplete(std::int16_t /*last*/, std::int32_t /*total*/) {
  End(WalkEnding::kComplete);
}

// The generation being listed when the loop showed is not counted, as the
// report does not count it.
void AncestorTally::WalkLooped(std::int16_t /*last*/, std::int32_t /*total*/) {
  End(WalkEnding::kLoop);
}

void AncestorTally::End(WalkEnding ending) {
  totals_.ending = ending;
  sink_.End(totals_);
}

}  // namespace tallyroot
