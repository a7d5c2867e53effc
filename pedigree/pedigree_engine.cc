#include "pedigree/pedigree_engine.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {
namespace {

constexpr std::int32_t kMostLines = std::numeric_limits<std::int32_t>::max();
// Every parent is a RIN of 1 to 32767; one more slot for a starting
// individual beyond them, who can never be reached as a parent.
constexpr std::size_t kParentSlots = std::size_t{std::numeric_limits<std::int16_t>::max()} + 1;
constexpr std::size_t kStartSlot = kParentSlots;
constexpr int kPlaces = 6;
// The pedigree completeness index looks at generations 3 to 6.
constexpr int kFirstCompletenessGeneration = 3;
constexpr int kLastCompletenessGeneration = 6;
constexpr int kSignificantWeightDigits = 15;

std::size_t Slot(std::int32_t rin) {
  return rin >= 1 && static_cast<std::size_t>(rin) < kParentSlots ? static_cast<std::size_t>(rin)
                                                                  : kStartSlot;
}

// numerator / denominator with six decimals, rounded to the nearest, halves
// up; 0 when the denominator is.
std::string RatioText(std::int64_t numerator, std::int64_t denominator) {
  constexpr std::int64_t kScale = 1'000'000;
  std::int64_t scaled = 0;
  if (denominator != 0) {
    const std::int64_t times = numerator * kScale;
    scaled = times / denominator + (2 * (times % denominator) >= denominator ? 1 : 0);
  }
  std::string digits = std::to_string(scaled);
  if (digits.size() <= kPlaces) digits.insert(0, kPlaces + 1 - digits.size(), '0');
  return digits.insert(digits.size() - kPlaces, ".");
}

}  // namespace

PedigreeEngine::PedigreeEngine(PedigreeSource& source, std::int32_t rin, bool rank_walls,
                               PedigreeFigures& figures)
    : source_(source),
      rin_(rin),
      rank_walls_(rank_walls),
      figures_(figures),
      next_index_(kParentSlots, 0),
      wall_index_(kStartSlot + 1, 0) {
  figures_ = PedigreeFigures{};
  figures_.totals.ending = WalkEnding::kError;
}

bool PedigreeEngine::Start() {
  start_parents_ = source_.ParentsOf(rin_);
  if (start_parents_[0] == 0 && start_parents_[1] == 0) {
    figures_.totals.no_parents = true;
    return false;
  }
  PedigreeMember start;
  start.rin = rin_;
  start.lines = 1;
  start.parents = start_parents_;
  start.sosa = BigNatural(1);
  start.parents_known = true;
  current_ = {start};
  Gather();
  Accept();
  return true;
}

std::int32_t PedigreeEngine::FollowParents() {
  ReadParents();
  return Gather();
}

void PedigreeEngine::KnownParents(std::int32_t rin, const Parents& parents) {
  if (rin < 1 || static_cast<std::size_t>(rin) >= kParentSlots) return;
  const std::uint16_t index = next_index_[static_cast<std::size_t>(rin)];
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

std::size_t PedigreeEngine::NextMember(std::int16_t rin, bool read_sex) {
  std::uint16_t& index = next_index_[static_cast<std::size_t>(rin)];
  if (index == 0) {
    PedigreeMember member;
    member.rin = rin;
    if (read_sex) member.sex = source_.Sex(rin);
    next_.push_back(std::move(member));
    index = static_cast<std::uint16_t>(next_.size());
  }
  return static_cast<std::size_t>(index) - 1;
}

Parents PedigreeEngine::FatherAndMother(const PedigreeMember& member) const {
  const auto sex = [this](std::int16_t rin) {
    if (rin == 0) return '\0';
    return next_[static_cast<std::size_t>(next_index_[static_cast<std::size_t>(rin)]) - 1].sex;
  };
  return FatherAndMotherBySex(member.parents, sex(member.parents[0]), sex(member.parents[1]));
}

std::int32_t PedigreeEngine::Gather() {
  const auto generation = static_cast<std::int16_t>(last_generation() + 1);
  const bool first = generation == 2;
  // Father and mother are told apart in generation 2 for the halves, and
  // everywhere for the Sosa numbers of ranked walls.
  const bool by_sex = first || rank_walls_;
  // From here on the index holds the next generation.
  for (const PedigreeMember& member : current_) {
    if (member.rin >= 1 && static_cast<std::size_t>(member.rin) < kParentSlots) {
      next_index_[static_cast<std::size_t>(member.rin)] = 0;
    }
  }
  for (const PedigreeMember& member : next_) next_index_[static_cast<std::size_t>(member.rin)] = 0;
  next_.clear();
  GenerationFigures figures;
  figures.generation = generation;
  for (const PedigreeMember& member : current_) {
    for (const std::int16_t parent : member.parents) {
      if (parent == 0) {
        figures.missing_parents += member.lines;
        continue;
      }
      PedigreeMember& next = next_[NextMember(parent, by_sex)];
      next.lines += member.lines;
      next.father_lines += member.father_lines;
    }
  }
  if (by_sex) {
    for (const PedigreeMember& member : current_) {
      const auto [father, mother] = FatherAndMother(member);
      if (first && father != 0) next_[NextMember(father, false)].father_lines += 1;
      if (!rank_walls_) continue;
      const auto place = [&](std::int16_t parent, unsigned bit) {
        if (parent == 0) return;
        BigNatural sosa = member.sosa.ParentPlace(bit);
        BigNatural& kept = next_[NextMember(parent, false)].sosa;
        if (kept == BigNatural() || sosa < kept) kept = std::move(sosa);
      };
      place(father, 0);
      place(mother, 1);
    }
  }
  const std::int64_t lines = std::accumulate(
      next_.begin(), next_.end(), std::int64_t{0},
      [](std::int64_t sum, const PedigreeMember& member) { return sum + member.lines; });
  // The list walk counts its entries in 32 bits.
  if (lines > kMostLines) RaiseError(kOverflow);

  figures.lines = static_cast<std::int32_t>(lines);
  figures.different = static_cast<std::int32_t>(next_.size());
  figures.repeats = figures.lines - figures.different;
  for (const PedigreeMember& member : next_) {
    figures.father_side += static_cast<std::int32_t>(member.father_lines);
    if (member.rin != rin_ && !reached_.Contains(static_cast<std::int16_t>(member.rin))) {
      ++figures.new_individuals;
    }
  }
  figures.mother_side = figures.lines - figures.father_side;
  next_figures_ = figures;
  return figures.lines;
}

void PedigreeEngine::Accept() {
  if (figures_.totals.lines > kMostLines - next_figures_.lines) RaiseError(kOverflow);
  // A generation's walls count once the next one is shown, so that after an
  // error they cover the same generations however the walk is driven.
  for (const PedigreeMember& member : current_) CountWall(member);
  // The index stays: it now tells where each member of the generation shown
  // stands.
  for (const PedigreeMember& member : next_) reached_.Insert(static_cast<std::int16_t>(member.rin));
  current_.swap(next_);
  next_.clear();
  figures_.generations.push_back(next_figures_);
  UpdateTotals(next_figures_);
}

void PedigreeEngine::UpdateTotals(const GenerationFigures& generation) {
  WalkTotals& totals = figures_.totals;
  const int g = generation.generation;
  totals.lines += generation.lines;
  totals.different = reached_.size();
  totals.last_generation = generation.generation;
  ecg_.Add(static_cast<std::uint32_t>(generation.lines), g - 1);
  // 2^(g-1) places fit the 32-bit count only up to generation 31.
  constexpr int kDeepestFull = 31;
  complete_so_far_ =
      complete_so_far_ && g <= kDeepestFull && generation.lines == std::int64_t{1} << (g - 1);
  if (complete_so_far_) totals.complete_generations = g - 1;
  if (g >= kFirstCompletenessGeneration && g <= kLastCompletenessGeneration) {
    // P = (1/4) sum of side / 2^(g-2) = (sum of side * 2^(6-g)) / 64; with A
    // and B those sums, 2PM / (P + M) = AB / (32 (A + B)).
    const int weight = kLastCompletenessGeneration - g;
    completeness_[0] += std::int64_t{generation.father_side} << weight;
    completeness_[1] += std::int64_t{generation.mother_side} << weight;
  }
}

void PedigreeEngine::CountWall(const PedigreeMember& member) {
  const auto missing =
      static_cast<int>(std::count(member.parents.begin(), member.parents.end(), 0));
  if (missing == 0) return;
  std::uint16_t& index = wall_index_[Slot(member.rin)];
  if (index == 0) {
    Wall wall;
    wall.rin = member.rin;
    wall.generation = last_generation();
    if (missing == 1 && rank_walls_) {
      const auto [first, second] = member.parents;
      const Parents parents =
          FatherAndMotherBySex(member.parents, first != 0 ? source_.Sex(first) : '\0',
                               second != 0 ? source_.Sex(second) : '\0');
      wall.missing = parents[0] == 0 ? MissingParent::kFather : MissingParent::kMother;
    }
    wall.sosa = member.sosa;
    walls_.push_back(std::move(wall));
    index = static_cast<std::uint16_t>(walls_.size());
  }
  Wall& wall = walls_[static_cast<std::size_t>(index) - 1];
  wall.lines += member.lines;
  if (rank_walls_) {
    for (int i = 0; i < missing; ++i) {
      wall.weight.Add(static_cast<std::uint32_t>(member.lines), last_generation());
    }
  }
}

void PedigreeEngine::Finish(WalkEnding ending) {
  if (ending != WalkEnding::kError && !figures_.totals.no_parents) {
    ReadParents();
    for (const PedigreeMember& member : current_) CountWall(member);
  }
  WalkTotals& totals = figures_.totals;
  totals.ending = ending;
  totals.brick_walls = static_cast<std::int32_t>(walls_.size());
  // The decimals are written once: the digits of ecg grow with the depth.
  totals.ecg = ecg_.Fixed(kPlaces);
  const auto [father, mother] = completeness_;
  constexpr std::int64_t kHalfScale = 32;
  totals.pci4 = RatioText(father * mother, kHalfScale * (father + mother));
  totals.collapse = RatioText(totals.lines - totals.different, totals.lines);
  if (rank_walls_) RankWalls();
}

void PedigreeEngine::RankWalls() {
  std::vector<const Wall*> ranked;
  ranked.reserve(walls_.size());
  for (const Wall& wall : walls_) ranked.push_back(&wall);
  std::sort(ranked.begin(), ranked.end(), [](const Wall* a, const Wall* b) {
    if (a->weight != b->weight) return a->weight > b->weight;
    if (a->generation != b->generation) return a->generation < b->generation;
    return a->rin < b->rin;
  });
  figures_.walls.clear();
  for (const Wall* wall : ranked) {
    BrickWall shown;
    shown.rank = static_cast<std::int32_t>(figures_.walls.size()) + 1;
    shown.rin = wall->rin;
    shown.missing = wall->missing;
    shown.generation = wall->generation;
    shown.lines = wall->lines;
    shown.sosa = wall->sosa.Decimal();
    shown.weight = wall->weight.Significant(kSignificantWeightDigits);
    figures_.walls.push_back(std::move(shown));
  }
}

}  // namespace tallyroot
