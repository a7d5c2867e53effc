/*
 * Works out a walk's figures a generation at a time, holding each different person once with the
 * number of lines that reach him. Start shows generation 2; then a driver alternates
 * FollowParents, which sums the next generation into next_, with Accept, which swaps it into
 * current_ and adds it to the totals, and calls Finish once at the end. The by-person index and
 * the member vectors live in the caller's PedigreeTables, so one set can serve only one engine at
 * a time.
 */
#include "pedigree/pedigree_engine.h"

#include <algorithm>
#include <limits>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {
namespace {

constexpr std::int32_t kMostLines = std::numeric_limits<std::int32_t>::max();
constexpr int kPlaces = 6;
// The pedigree completeness index looks at generations 3 to 6.
constexpr int kFirstCompletenessGeneration = 3;
constexpr int kLastCompletenessGeneration = 6;
constexpr int kSignificantWeightDigits = 15;

}  // namespace

// A start beyond the RINs the tables hold can never be reached as a
// parent: the last slot serves it.
PedigreeTables::PedigreeTables(std::int32_t highest)
    : member_places(static_cast<std::size_t>(highest) + 2),
      reached_in(static_cast<std::size_t>(highest) + 2) {}

// With highest 10 there are 12 places: persons 1 to 10 have their own, and any other number, 0 and
// negative ones included, shares place 11.
std::size_t PedigreeTables::Slot(std::int32_t rin) const {
  const std::size_t start_slot = member_places.size() - 1;
  return rin >= 1 && static_cast<std::size_t>(rin) < start_slot ? static_cast<std::size_t>(rin)
                                                                : start_slot;
}

PedigreeEngine::PedigreeEngine(PedigreeSource& source, std::int32_t rin, bool rank_walls,
                               bool lines_in_32_bits, PedigreeTables& tables,
                               PedigreeFigures& figures)
    : source_(source),
      rin_(rin),
      rank_walls_(rank_walls),
      lines_in_32_bits_(lines_in_32_bits),
      figures_(figures),
      tables_(tables),
      current_(tables.current),
      next_(tables.next) {
  // Cleared, not replaced: a census hands every walk the same figures, so
  // that a deep walk's generations are not allocated again for each person.
  figures_.generations.clear();
  figures_.totals = WalkTotals{};
  figures_.walls.clear();
  figures_.totals.ending = WalkEnding::kError;
  // The number is one byte. After 255 it wraps to 0, the value of a mark never set, so the marks
  // are cleared and numbering restarts at 1.
  if (++tables_.walk == 0) {
    std::fill(tables_.reached_in.begin(), tables_.reached_in.end(), 0);
    tables_.walk = 1;
  }
}

PedigreeEngine::~PedigreeEngine() {
  // The places belong to next_ after a Gather and to current_ after an Accept, so both are reset,
  // while the members still name them; the next walk relies on finding zeros.
  for (const PedigreeMember& member : current_) tables_.member_places[Slot(member.rin)] = 0;
  for (const PedigreeMember& member : next_) tables_.member_places[Slot(member.rin)] = 0;
  current_.clear();
  next_.clear();
  tables_.wall_places.Clear();
}

bool PedigreeEngine::Start() {
  start_parents_ = source_.ParentsOf(rin_);
  if (start_parents_[0] == 0 && start_parents_[1] == 0) {
    figures_.totals.no_parents = true;
    return false;
  }
  // The start is a generation of one member with one line and known parents, from which Gather
  // makes generation 2 without reading them again.
  PedigreeMember start;
  start.rin = rin_;
  start.lines = 1;
  start.parents = start_parents_;
  start.parents_known = true;
  current_.assign(1, start);
  if (rank_walls_) current_sosa_ = {BigNatural(1)};
  Gather();
  Accept();
  return true;
}

LineCount PedigreeEngine::LinesOf(const PedigreeMember& member) const {
  if (member.lines != kWideLines) return member.lines;
  return current_wide_[member.father_lines].lines;
}

void PedigreeEngine::AddWideLines(PedigreeMember& next, const PedigreeMember& member) {
  // The first overflow moves the counts so far into next_wide_; from then on father_lines is a
  // place there and no longer a count.
  if (next.lines != kWideLines) {
    next_wide_.push_back({next.lines, next.father_lines});
    next.lines = kWideLines;
    next.father_lines = next_wide_.size() - 1;
  }
  WideLines& sum = next_wide_[next.father_lines];
  if (member.lines != kWideLines) {
    sum.lines += member.lines;
    sum.father_lines += member.father_lines;
  } else {
    const WideLines& added = current_wide_[member.father_lines];
    sum.lines += added.lines;
    sum.father_lines += added.father_lines;
  }
}

const LineCount& PedigreeEngine::FollowParents() {
  ReadParents();
  return Gather();
}

void PedigreeEngine::KnownParents(std::int32_t rin, const Parents& parents) {
  // The index points into current_ only from Accept to the next Gather, so parents must be handed
  // over in that span. Numbers outside the tables or the generation are ignored.
  if (rin < 1 || static_cast<std::size_t>(rin) >= tables_.member_places.size() - 1) return;
  const std::uint32_t index = tables_.member_places[static_cast<std::size_t>(rin)];
  if (index == 0) return;
  PedigreeMember& member = current_[static_cast<std::size_t>(index) - 1];
  member.parents = parents;
  member.parents_known = true;
}

void PedigreeEngine::ReadParents() {
  for (PedigreeMember& member : current_) {
    if (member.parents_known) continue;
    member.parents = source_.ParentsOf(member.rin);
    member.parents_known = true;
  }
}

std::size_t PedigreeEngine::NewNextMember(std::int32_t rin, bool read_sex) {
  next_.push_back({.rin = rin, .sex = read_sex ? source_.Sex(rin) : '\0'});
  if (rank_walls_) next_sosa_.emplace_back();
  // The size after the push is the place plus one, leaving 0 for absent. The push may move next_,
  // so callers get a place, not a reference.
  tables_.member_places[static_cast<std::size_t>(rin)] = static_cast<std::uint32_t>(next_.size());
  return next_.size() - 1;
}

// Needs each parent's place in next_ and his Sex already read, so Gather calls it only after its
// first pass over the generation.
Parents PedigreeEngine::FatherAndMother(const PedigreeMember& member) const {
  const auto sex = [this](std::int32_t rin) {
    if (rin == 0) return '\0';
    return next_[static_cast<std::size_t>(tables_.member_places[static_cast<std::size_t>(rin)]) - 1]
        .sex;
  };
  return FatherAndMotherBySex(member.parents, sex(member.parents[0]), sex(member.parents[1]));
}

const LineCount& PedigreeEngine::Gather() {
  const auto generation = last_generation() + 1;
  const bool first = generation == 2;
  // Father and mother are told apart in generation 2 for the halves, and
  // everywhere for the Sosa numbers of ranked walls.
  const bool by_sex = first || rank_walls_;
  // From here on the index holds the next generation.
  for (const PedigreeMember& member : current_) tables_.member_places[Slot(member.rin)] = 0;
  for (const PedigreeMember& member : next_) tables_.member_places[Slot(member.rin)] = 0;
  next_.clear();
  next_sosa_.clear();
  next_wide_.clear();
  next_reached_ = 0;
  GenerationFigures figures;
  figures.generation = generation;
  walls_gathered_.clear();
  for (std::size_t i = 0; i < current_.size(); ++i) {
    const PedigreeMember& member = current_[i];
    if (member.parents[0] == 0 || member.parents[1] == 0) walls_gathered_.push_back(i);
    for (const std::int32_t parent : member.parents) {
      if (parent == 0) {
        if (member.lines != kWideLines) {
          figures.missing_parents += member.lines;
        } else {
          figures.missing_parents += current_wide_[member.father_lines].lines;
        }
        continue;
      }
      // All of a member's lines pass on at once: a parent shared by members with 2 and 3 lines
      // ends as one entry with 5.
      AddLines(next_[NextMember(parent, by_sex)], member);
    }
  }
  // The 1 added to the father in generation 2 seeds the father's half; AddLines carries that share
  // on to his ancestors in later generations.
  if (by_sex) {
    for (std::size_t i = 0; i < current_.size(); ++i) {
      const PedigreeMember& member = current_[i];
      const auto [father, mother] = FatherAndMother(member);
      // Generation 2 holds at most two lines, never wide.
      if (first && father != 0) next_[NextMember(father, false)].father_lines += 1;
      if (!rank_walls_) continue;
      const auto place = [&](std::int32_t parent, unsigned bit) {
        if (parent == 0) return;
        BigNatural sosa = current_sosa_[i].ParentPlace(bit);
        BigNatural& kept = next_sosa_[NextMember(parent, false)];
        // A default value marks a person with no place yet; otherwise the smallest of his Sosa
        // numbers in this generation stays.
        if (kept == BigNatural() || sosa < kept) kept = std::move(sosa);
      };
      place(father, 0);
      place(mother, 1);
    }
  }
  LineCount lines;
  LineCount father_lines;
  for (const PedigreeMember& member : next_) {
    if (member.lines != kWideLines) {
      lines += member.lines;
      father_lines += member.father_lines;
    } else {
      lines += next_wide_[member.father_lines].lines;
      father_lines += next_wide_[member.father_lines].father_lines;
    }
    // Marked now, counted in the totals only once the generation is shown.
    std::uint8_t& reached = tables_.reached_in[Slot(member.rin)];
    if (reached == tables_.walk) continue;
    reached = tables_.walk;
    ++next_reached_;
    // A start met among his own ancestors counts as reached, but not as new.
    if (member.rin != rin_) ++figures.new_individuals;
  }
  // The list walk counts its entries in 32 bits.
  if (lines_in_32_bits_ && lines > kMostLines) RaiseError(kOverflow);

  figures.different = static_cast<std::int32_t>(next_.size());
  figures.repeats = lines - figures.different;
  figures.mother_side = lines - father_lines;
  figures.lines = std::move(lines);
  figures.father_side = std::move(father_lines);
  next_figures_ = std::move(figures);
  // Refers into next_figures_, which Accept moves from, so the driver must use it before then.
  return next_figures_.lines;
}

void PedigreeEngine::Accept() {
  if (lines_in_32_bits_ && figures_.totals.lines + next_figures_.lines > kMostLines) {
    RaiseError(kOverflow);
  }
  // A generation's walls count once the next one is shown, so that after an
  // error they cover the same generations however the walk is driven.
  for (const std::size_t place : walls_gathered_) CountWall(place);
  // The places stay: they now tell where each member of the generation
  // shown stands.
  reached_ += next_reached_;
  // Swapped only after the walls are counted, which read the old generation from current_.
  // Members, Sosa numbers and wide counts move together, as they share places.
  current_.swap(next_);
  current_sosa_.swap(next_sosa_);
  current_wide_.swap(next_wide_);
  next_.clear();
  next_sosa_.clear();
  next_wide_.clear();
  figures_.generations.push_back(std::move(next_figures_));
  UpdateTotals(figures_.generations.back());
}

void PedigreeEngine::UpdateTotals(const GenerationFigures& generation) {
  WalkTotals& totals = figures_.totals;
  const int g = generation.generation;
  totals.lines += generation.lines;
  totals.different = reached_;
  totals.last_generation = generation.generation;
  ecg_.Add(generation.lines, g - 1);
  // A full generation has 2 lines in generation 2 and 4 in generation 3. One gap clears the flag
  // for the rest of the walk.
  complete_so_far_ = complete_so_far_ && generation.lines == LineCount::PowerOfTwo(g - 1);
  if (complete_so_far_) totals.complete_generations = g - 1;
  if (g >= kFirstCompletenessGeneration && g <= kLastCompletenessGeneration) {
    // P = (1/4) sum of side / 2^(g-2) = (sum of side * 2^(6-g)) / 64; with A
    // and B those sums, 2PM / (P + M) = AB / (32 (A + B)).
    const int weight = kLastCompletenessGeneration - g;
    // A full side adds 16 in each of these generations, as 2 * 8 in generation 3 or 16 * 1 in
    // generation 6.
    completeness_[0] += static_cast<std::int64_t>(generation.father_side.Small()) << weight;
    completeness_[1] += static_cast<std::int64_t>(generation.mother_side.Small()) << weight;
  }
}

void PedigreeEngine::CountWalls() {
  for (std::size_t i = 0; i < current_.size(); ++i) {
    const Parents& parents = current_[i].parents;
    if (parents[0] == 0 || parents[1] == 0) CountWall(i);
  }
}

void PedigreeEngine::CountWall(std::size_t place) {
  const PedigreeMember& member = current_[place];
  const auto missing =
      static_cast<int>(std::count(member.parents.begin(), member.parents.end(), 0));
  std::uint32_t& index = tables_.wall_places[member.rin];
  // Set once, at the earliest generation that shows the wall, where its Sosa number is also the
  // smallest; later meetings only add lines and weight.
  if (index == 0) {
    Wall wall;
    wall.rin = member.rin;
    wall.generation = last_generation();
    // With both parents missing, or walls unranked, missing stays kBoth. Sex comes from the source
    // because at Finish the parents may not have been gathered into next_.
    if (missing == 1 && rank_walls_) {
      const auto [first, second] = member.parents;
      const Parents parents =
          FatherAndMotherBySex(member.parents, first != 0 ? source_.Sex(first) : '\0',
                               second != 0 ? source_.Sex(second) : '\0');
      wall.missing = parents[0] == 0 ? MissingParent::kFather : MissingParent::kMother;
    }
    walls_.push_back(wall);
    if (rank_walls_) wall_ranks_.push_back({current_sosa_[place], {}});
    index = static_cast<std::uint32_t>(walls_.size());
  }
  const auto at = static_cast<std::size_t>(index) - 1;
  const LineCount lines = LinesOf(member);
  walls_[at].lines += lines;
  if (rank_walls_) {
    // Each missing parent adds the lines once, so a wall lacking both weighs double.
    for (int i = 0; i < missing; ++i) wall_ranks_[at].weight.Add(lines, last_generation());
  }
}

void PedigreeEngine::Finish(WalkEnding ending) {
  // Accept has counted the walls of all generations but the last one shown, which is added here. A
  // second call would add it again.
  if (ending != WalkEnding::kError && !figures_.totals.no_parents) {
    ReadParents();
    CountWalls();
  }
  WalkTotals& totals = figures_.totals;
  totals.ending = ending;
  totals.brick_walls = static_cast<std::int32_t>(walls_.size());
  // The decimals are written once: the digits of ecg grow with the depth.
  totals.ecg = ecg_.Fixed(kPlaces);
  const auto [father, mother] = completeness_;
  constexpr std::int64_t kHalfScale = 32;
  // Two full sides give 64 * 64 / (32 * 128) = 1.000000; with both sums 0, RatioText gives 0.
  totals.pci4 = RatioText(static_cast<std::uint64_t>(father * mother),
                          static_cast<std::uint64_t>(kHalfScale * (father + mother)), kPlaces);
  totals.collapse = RatioText(totals.lines - totals.different, totals.lines, kPlaces);
  if (rank_walls_) RankWalls();
}

void PedigreeEngine::RankWalls() {
  std::vector<std::size_t> ranked(walls_.size());
  for (std::size_t i = 0; i < ranked.size(); ++i) ranked[i] = i;
  // Sorts places, as walls_ and wall_ranks_ must stay in step. The person number is unique among
  // walls, so ties cannot leave the order open.
  std::sort(ranked.begin(), ranked.end(), [this](std::size_t a, std::size_t b) {
    if (wall_ranks_[a].weight != wall_ranks_[b].weight) {
      return wall_ranks_[a].weight > wall_ranks_[b].weight;
    }
    if (walls_[a].generation != walls_[b].generation) {
      return walls_[a].generation < walls_[b].generation;
    }
    return walls_[a].rin < walls_[b].rin;
  });
  figures_.walls.clear();
  for (const std::size_t at : ranked) {
    const Wall& wall = walls_[at];
    BrickWall shown;
    shown.rank = static_cast<std::int32_t>(figures_.walls.size()) + 1;
    shown.rin = wall.rin;
    shown.missing = wall.missing;
    shown.generation = wall.generation;
    shown.lines = wall.lines;
    shown.sosa = wall_ranks_[at].sosa.Decimal();
    shown.weight = wall_ranks_[at].weight.Significant(kSignificantWeightDigits);
    figures_.walls.push_back(std::move(shown));
  }
}

}  // namespace tallyroot
