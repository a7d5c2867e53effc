#pragma once

#include <cstdint>
#include <vector>

#include "count/walk_consumer.h"
#include "pedigree/pedigree_engine.h"
#include "pedigree/pedigree_figures.h"
#include "pedigree/pedigree_source.h"
#include "pedigree/rin_set.h"
#include "pedigree/walk_pedigree.h"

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
  // The walk has ended: its brick walls, ranked when the tally was asked to
  // rank them, come just before End or the end after an error.
  virtual void Walls(const std::vector<BrickWall>& /*walls*/) {}
  // The walk has ended.
  virtual void End(const WalkTotals& totals) = 0;
};

// Every figure of a walk, from the pedigree engine riding beside the list
// walk: at each generation the list walk completes, the engine gathers the
// same generation from the parents the walk read (reading from `source`
// only what the walk did not) and must count the same lines.
class AncestorTally final : public WalkConsumer {
 public:
  // With `lines_per_rin`, also how many lines reach each individual of a
  // generation (one counter per possible RIN, allocated here once); with
  // `rank_walls`, the brick walls ranked.
  AncestorTally(TallySink& sink, PedigreeSource& source, std::int32_t rin, bool lines_per_rin,
                bool rank_walls);

  void ParentsListed(std::int16_t /*generation*/, const ListedParents& /*parents*/) override {}
  // The engine takes the parents the walk read instead of reading them again.
  void ParentsRead(std::int32_t rin, const ListedParents& parents) override {
    engine_.KnownParents(rin, Widened(parents));
  }
  void GenerationComplete(std::int16_t generation, std::int32_t count) override;
  void NoParents(std::int32_t rin) override;
  void WalkComplete(std::int16_t last, std::int32_t total) override;
  void WalkLooped(std::int16_t last, std::int32_t total) override;

  // The totals of the generations completed so far, and how the walk ended;
  // kError while it has not ended.
  const WalkTotals& totals() const { return figures_.totals; }
  // Ends a walk that an error stopped: the walls found so far go to the
  // sink, and the totals are those of the generations completed.
  const WalkTotals& Stopped();

 private:
  void End(WalkEnding ending);

  TallySink& sink_;
  PedigreeFigures figures_;
  PedigreeTables tables_{kStemholdPeople};
  PedigreeEngine engine_;
  bool ended_ = false;
  RinSet generation_;
  std::vector<std::int32_t> lines_per_rin_;
};

}  // namespace tallyroot
