#pragma once

#include <cstdint>
#include <vector>

#include "count/pedigree_figures.h"
#include "count/rin_set.h"
#include "count/walk_consumer.h"

namespace tallyroot {

// Receives what a tally has counted, as the walk goes.
class TallySink {
 public:
  virtual ~TallySink() = default;
  // A generation is complete: its figures and its individuals. `lines_per_rin`
  // gives, by RIN, the lines that reach each of them; empty unless the tally
  // was asked to keep it.
  virtual void Generation(const GenerationFigures& figures, const RinSet& individuals,
                          const std::vector<std::int32_t>& lines_per_rin) = 0;
  // The walk has ended.
  virtual void End(const WalkTotals& totals) = 0;
};

// Counts a walk's different individuals, repeats and missing parents, in one
// set for the generation being listed and one for the whole walk, beside the
// walk's own lists.
class AncestorTally final : public WalkConsumer {
 public:
  // With `lines_per_rin`, also how many lines reach each individual of a
  // generation (one counter per possible RIN, allocated here once).
  AncestorTally(TallySink& sink, bool lines_per_rin);

  void ParentsListed(std::int16_t generation, const Parents& parents) override;
  void GenerationComplete(std::int16_t generation, std::int32_t count) override;
  void NoParents(std::int32_t rin) override;
  void WalkComplete(std::int16_t last, std::int32_t total) override;
  void WalkLooped(std::int16_t last, std::int32_t total) override;

  // The totals of the generations completed so far, and how the walk ended;
  // kError while it has not ended.
  const WalkTotals& totals() const { return totals_; }

 private:
  void End(WalkEnding ending);

  TallySink& sink_;
  RinSet generation_;
  RinSet walk_;
  std::vector<std::int32_t> lines_per_rin_;
  std::int64_t missing_parents_ = 0;
  WalkTotals totals_{0, 0, 1, WalkEnding::kError};
};

}  // namespace tallyroot
