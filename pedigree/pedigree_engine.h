#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pedigree/big_natural.h"
#include "pedigree/dyadic_sum.h"
#include "pedigree/line_count.h"
#include "pedigree/parents.h"
#include "pedigree/pedigree_figures.h"
#include "pedigree/pedigree_source.h"
#include "pedigree/sparse_places.h"

namespace tallyroot {

// One individual of a generation and the places it holds there.
inline constexpr std::uint64_t kWideLines = UINT64_MAX;

struct PedigreeMember {
  std::int32_t rin = 0;
  char sex = 0;  // read where father and mother must be told apart
  bool parents_known = false;
  Parents parents{};  // once known
  // The places it holds in this generation, and those in the father's half,
  // while they fit 64 bits, as they nearly always do. Past that, lines is
  // kWideLines and father_lines the place of its exact counts beside the
  // members, so that a member stays small and plain to copy.
  std::uint64_t lines = 0;
  std::uint64_t father_lines = 0;
};

// Where each individual stands in a walk, by RIN: owned by the caller, so
// that the walks of a census reuse them instead of zeroing fresh tables for
// every person. A walk clears only the places it set, and its reached
// marks are told from the next walk's by their number.
struct PedigreeTables {
  // For people 1 to `highest`, and one slot more for a start beyond them.
  explicit PedigreeTables(std::int32_t highest);
  // The entry of `rin`.
  std::size_t Slot(std::int32_t rin) const;
  // Whether the last walk in these tables reached `rin` in generation 2 or
  // later, the generation it gathered last included: until the next walk
  // starts, the reached entries tell.
  bool ReachedInLastWalk(std::int32_t rin) const { return reached_in[Slot(rin)] == walk; }

  // Kept small, since a census holds a set per core: by person, its place
  // plus one (0: absent) among the members of the generation shown, or in
  // the next while it is gathered; and the number of the walk that reached
  // it, so that a new number clears them all at once (a full clearing
  // every 255 walks).
  std::vector<std::uint32_t> member_places;
  std::vector<std::uint8_t> reached_in;
  // Place plus one among the walls, for the walls of the walk only: they
  // are few beside the people.
  SparsePlaces wall_places;
  std::uint8_t walk = 0;
  // The members of the generation shown and of the one gathered, kept
  // between walks so that a census does not allocate them for every person.
  std::vector<PedigreeMember> current;
  std::vector<PedigreeMember> next;
};

// The figures of a walk, worked out a generation at a time from how many
// lines reach each individual, never line by line: a generation costs only
// its different individuals. A driver decides where the walk stops.
class PedigreeEngine {
 public:
  // Counts the ancestors of `rin` into `figures`; with `rank_walls`, also
  // each brick wall's Sosa number and weight. With `lines_in_32_bits`, as
  // the list walk of a Stemhold database counts them, lines past 32 bits
  // raise an overflow; else they are exact at any size.
  PedigreeEngine(PedigreeSource& source, std::int32_t rin, bool rank_walls, bool lines_in_32_bits,
                 PedigreeTables& tables, PedigreeFigures& figures);
  ~PedigreeEngine();
  PedigreeEngine(const PedigreeEngine&) = delete;
  PedigreeEngine& operator=(const PedigreeEngine&) = delete;

  // Generation 2, the starting individual's valid parents, shown; false when
  // there are none (every figure stays 0).
  bool Start();
  // Reads the parents of the last generation shown and gathers them into the
  // next one; gives its lines, 0 when it is empty. Raises an overflow when
  // they pass 32 bits and lines are counted in 32 bits.
  const LineCount& FollowParents();
  // The parents of `rin`, a member of the last generation shown, as a walk
  // beside the engine read them: FollowParents takes them instead of
  // reading them again.
  void KnownParents(std::int32_t rin, const Parents& parents);
  // The generation FollowParents gathered is shown. Raises an overflow when
  // the total passes 32 bits and lines are counted in 32 bits.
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
  // The lines of `member`, one of members(), exactly.
  [[nodiscard]] LineCount LinesOf(const PedigreeMember& member) const;
  std::int32_t last_generation() const { return figures_.totals.last_generation; }

 private:
  struct Wall {
    std::int32_t rin = 0;
    MissingParent missing = MissingParent::kBoth;
    std::int32_t generation = 0;
    LineCount lines;
  };
  // What ranking a wall takes, kept beside walls_ only when they are ranked.
  struct WallRank {
    BigNatural sosa;
    DyadicSum weight;
  };
  // A member's counts once they pass 64 bits.
  struct WideLines {
    LineCount lines;
    LineCount father_lines;
  };

  // Gathers the parents of the current generation's members into the next.
  const LineCount& Gather();
  // The places of each member of the current generation with a missing
  // parent, added to its wall; CountWall for the one at `place`.
  void CountWalls();
  void CountWall(std::size_t place);
  // Reads the parents of each member whose parents are not yet known.
  void ReadParents();
  // Where `rin` stands in next_, where it is made when new there.
  std::size_t NextMember(std::int32_t rin, bool read_sex) {
    const std::uint32_t index = tables_.member_places[static_cast<std::size_t>(rin)];
    if (index != 0) return static_cast<std::size_t>(index) - 1;
    return NewNextMember(rin, read_sex);
  }
  std::size_t NewNextMember(std::int32_t rin, bool read_sex);
  std::size_t Slot(std::int32_t rin) const { return tables_.Slot(rin); }
  // A member's father and mother (0 where missing), told apart by the Sex
  // of the next generation's members.
  Parents FatherAndMother(const PedigreeMember& member) const;
  void UpdateTotals(const GenerationFigures& generation);
  // Adds the lines of `member` of the current generation to `next`.
  void AddLines(PedigreeMember& next, const PedigreeMember& member) {
    // A wide count on either side makes the sum overflow or reach kWideLines.
    std::uint64_t lines = 0;
    if (!__builtin_add_overflow(next.lines, member.lines, &lines) && lines != kWideLines) {
      next.lines = lines;
      next.father_lines += member.father_lines;
      return;
    }
    AddWideLines(next, member);
  }
  void AddWideLines(PedigreeMember& next, const PedigreeMember& member);
  void RankWalls();

  PedigreeSource& source_;
  std::int32_t rin_;
  bool rank_walls_;
  bool lines_in_32_bits_;
  PedigreeFigures& figures_;
  Parents start_parents_{};
  PedigreeTables& tables_;
  std::vector<PedigreeMember>& current_;
  std::vector<PedigreeMember>& next_;
  // The smallest place of each member of current_ and of next_, when walls
  // are ranked.
  std::vector<BigNatural> current_sosa_;
  std::vector<BigNatural> next_sosa_;
  // The wide counts of members of current_ and of next_.
  std::vector<WideLines> current_wide_;
  std::vector<WideLines> next_wide_;
  GenerationFigures next_figures_;
  std::vector<Wall> walls_;
  std::vector<WallRank> wall_ranks_;
  // The members of current_ with a missing parent, as Gather met them.
  std::vector<std::size_t> walls_gathered_;
  std::int32_t reached_ = 0;       // individuals of generations 2 and up
  std::int32_t next_reached_ = 0;  // those the generation gathered adds
  DyadicSum ecg_;
  bool complete_so_far_ = true;
  // Filled places of generations 3 to 6 in the father's and the mother's
  // half, each weighted by 2^(6-g): at most 32 each, however deep the walk.
  std::array<std::int64_t, 2> completeness_{};
};

}  // namespace tallyroot
