#pragma once

#include <cstdint>
#include <vector>

#include "count/walk_consumer.h"
#include "pedigree/pedigree_engine.h"
#include "pedigree/pedigree_figures.h"
#include "pedigree/pedigree_source.h"
#include "pedigree/walk_pedigree.h"

namespace tallyroot {

// One individual of a generation and the lines that reach it.
struct PersonLines {
  std::int32_t person = 0;
  std::int64_t lines = 0;
};

// Receives what a tally has counted, as the walk goes.
class TallySink {
 public:
  virtual ~TallySink() = default;
  // A generation is complete: its figures and, when the tally was asked to
  // list them, its individuals in ascending person order with the lines
  // that reach each.
  virtual void Generation(const GenerationFigures& figures,
                          const std::vector<PersonLines>& individuals) = 0;
  // The walk has ended: its brick walls, ranked when the tally was asked to
  // rank them, come just before End or the end after an error.
  virtual void Walls(const std::vector<BrickWall>& /*walls*/) {}
  // The walk has ended.
  virtual void End(const WalkTotals& totals) = 0;
};

// The members of a generation in ascending person order, with their lines.
std::vector<PersonLines> ListedMembers(const std::vector<PedigreeMember>& members);

// Every figure of a walk, from the pedigree engine riding beside the list
// walk: at each generation the list walk completes, the engine gathers the
// same generation from the parents the walk read (reading from `source`
// only what the walk did not) and must count the same lines.
class AncestorTally final : public WalkConsumer {
 public:
  // With `listing`, also each individual of a generation and how many lines
  // reach it; with
  // `rank_walls`, the brick walls ranked.
  AncestorTally(TallySink& sink, PedigreeSource& source, std::int32_t rin, bool listing,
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
  bool listing_;
  std::vector<PersonLines> generation_;
};

}  // namespace tallyroot
