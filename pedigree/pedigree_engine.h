#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pedigree/big_natural.h"
#include "pedigree/dyadic_sum.h"
#include "pedigree/parents.h"
#include "pedigree/pedigree_figures.h"
#include "pedigree/pedigree_source.h"
#include "pedigree/rin_set.h"

namespace tallyroot {

// One individual of a generation and the places it holds there.
struct PedigreeMember {
  std::int32_t rin = 0;
  std::int64_t lines = 0;         // the places it holds in this generation
  std::int64_t father_lines = 0;  // those in the father's half
  char sex = 0;                   // read where father and mother must be told apart
  Parents parents{};              // once known
  bool parents_known = false;
  BigNatural sosa;  // the smallest of its places, when walls are ranked
};

// The figures of a walk, worked out a generation at a time from how many
// lines reach each individual, never line by line: a generation costs only
// its different individuals. A driver decides where the walk stops.
class PedigreeEngine {
 public:
  // Counts the ancestors of `rin` into `figures`; with `rank_walls`, also
  // each brick wall's Sosa number and weight.
  PedigreeEngine(PedigreeSource& source, std::int32_t rin, bool rank_walls,
                 PedigreeFigures& figures);

  // Generation 2, the starting individual's valid parents, shown; false when
  // there are none (every figure stays 0).
  bool Start();
  // Reads the parents of the last generation shown and gathers them into the
  // next one; gives its lines, 0 when it is empty. Raises an overflow when
  // they pass 32 bits.
  std::int32_t FollowParents();
  // The parents of `rin`, a member of the last generation shown, as a walk
  // beside the engine read them: FollowParents takes them instead of
  // reading them again.
  void KnownParents(std::int32_t rin, const Parents& parents);
  // The generation FollowParents gathered is shown. Raises an overflow when
  // the total passes 32 bits.
  void Accept();
  // The walk has ended: the totals' decimals and the brick walls are worked
  // out. Brick walls cover the generations shown; after an error (kError)
  // all but the last one.
  void Finish(WalkEnding ending);

  // The starting individual's valid parents, once Start has read them.
  const Parents& start_parents() const { return start_parents_; }
  // The individuals of the last generation shown, in the order the list
  // walk first lists them.
  const std::vector<PedigreeMember>& members() const { return current_; }
  std::int16_t last_generation() const { return figures_.totals.last_generation; }

 private:
  struct Wall {
    std::int32_t rin = 0;
    MissingParent missing = MissingParent::kBoth;
    std::int16_t generation = 0;
    std::int64_t lines = 0;
    BigNatural sosa;
    DyadicSum weight;
  };

  // Gathers the parents of the current generation's members into the next.
  std::int32_t Gather();
  // The places of `member` in the current generation, added to its wall
  // when a parent of it is missing.
  void CountWall(const PedigreeMember& member);
  // Reads the parents of each member whose parents are not yet known.
  void ReadParents();
  // Where `rin` stands in next_, where it is made when new there.
  std::size_t NextMember(std::int16_t rin, bool read_sex);
  // A member's father and mother (0 where missing), told apart by the Sex
  // of the next generation's members.
  Parents FatherAndMother(const PedigreeMember& member) const;
  void UpdateTotals(const GenerationFigures& generation);
  void RankWalls();

  PedigreeSource& source_;
  std::int32_t rin_;
  bool rank_walls_;
  PedigreeFigures& figures_;
  Parents start_parents_{};
  std::vector<PedigreeMember> current_;
  std::vector<PedigreeMember> next_;
  GenerationFigures next_figures_;
  // Where each RIN stands (plus one; 0 when absent) among the members of
  // the generation shown, and in next_ while it is gathered; in walls_.
  // A generation holds at most 32767 different parents, and the walls are
  // at most every RIN and the start: 16 bits suffice.
  std::vector<std::uint16_t> next_index_;
  std::vector<std::uint16_t> wall_index_;
  std::vector<Wall> walls_;
  RinSet reached_;  // every individual of generations 2 and up
  DyadicSum ecg_;
  bool complete_so_far_ = true;
  // Filled places of generations 3 to 6 in the father's and the mother's
  // half, each weighted by 2^(6-g).
  std::array<std::int64_t, 2> completeness_{};
};

}  // namespace tallyroot
