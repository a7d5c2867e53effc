#include "pedigree/snapshot_pedigree_source.h"

#include <algorithm>
#include <limits>

namespace tallyroot {
namespace {

// Parent RINs are 16-bit numbers, so no individual above this is anyone's
// parent.
constexpr std::int32_t kHighestParentRin = std::numeric_limits<std::int16_t>::max();

}  // namespace

SnapshotPedigreeSource::SnapshotPedigreeSource(const DatabaseSnapshot& snapshot)
    : snapshot_(snapshot) {
  const std::int32_t kept = std::clamp(snapshot.highest_rin(), 0, kHighestParentRin);
  sex_.resize(static_cast<std::size_t>(kept) + 1);
  kept_.resize(sex_.size());
  for (std::int32_t rin = 1; rin <= kept; ++rin) {
    sex_[static_cast<std::size_t>(rin)] = static_cast<char>(snapshot.Individual(rin).sex);
  }
}

char SnapshotPedigreeSource::Sex(std::int32_t rin) {
  if (rin < 1 || static_cast<std::size_t>(rin) >= sex_.size()) {
    return static_cast<char>(snapshot_.Individual(rin).sex);
  }
  return sex_[static_cast<std::size_t>(rin)];
}

// A marriage number the readers refuse raises at every ask, as every read
// of it would; only what was read is kept.
Parents SnapshotPedigreeSource::ParentsOf(std::int32_t rin) {
  if (rin < 1 || static_cast<std::size_t>(rin) >= kept_.size()) return ReadParents(rin);
  Kept& kept = kept_[static_cast<std::size_t>(rin)];
  if (!kept.known) {
    kept.parents = ReadParents(rin);
    kept.known = true;
  }
  return kept.parents;
}

Parents SnapshotPedigreeSource::ReadParents(std::int32_t rin) const {
  const IndividualRecord individual = snapshot_.Individual(rin);
  if (!LeadsToParents(individual)) return {};
  return Widened(
      ValidParents(snapshot_.Marriage(individual.parents_marriage), snapshot_.highest_rin()));
}

}  // namespace tallyroot
