#pragma once

#include <cstdint>
#include <vector>

#include "pedigree/pedigree_source.h"

namespace tallyroot {

// What one place of the fan holds.
enum class FanPlaceKind {
  kNew,      // an ancestor met here for the first time
  kRepeat,   // an ancestor who holds a smaller place too
  kMissing,  // the place of a missing parent: the place below it is a brick wall
  kEnded,    // the place below it is empty
};

// One place of the fan, by its Sosa number.
struct FanPlace {
  FanPlaceKind kind = FanPlaceKind::kEnded;
  std::int32_t rin = 0;       // who holds it (new, repeat)
  std::uint32_t first = 0;    // a repeat's first place: its smallest Sosa number
  std::int32_t wall_rin = 0;  // a missing parent's child, the brick wall
  bool operator==(const FanPlace&) const = default;
};

// How many places of one generation hold each kind.
struct FanRing {
  std::int16_t generation = 0;
  std::int32_t new_ancestors = 0;
  std::int32_t repeats = 0;
  std::int32_t missing = 0;
  std::int32_t ended = 0;
  bool operator==(const FanRing&) const = default;
};

// Every place of generations 1 to `generations` (at most 12) of the
// ancestors of `rin`.
struct FanPlaces {
  std::int16_t generations = 0;
  std::vector<FanPlace> places;  // indexed by Sosa number; [0] is unused
  std::vector<FanRing> rings;    // generation 1 first
};

inline constexpr std::int16_t kFewestFanGenerations = 2;
inline constexpr std::int16_t kMostFanGenerations = 12;

// The places of the ancestors of `rin`, father and mother told apart as the
// walk tells them, each individual's parents read once from `source`.
FanPlaces FanPlacesOf(PedigreeSource& source, std::int32_t rin, std::int16_t generations);

// The generation of Sosa number `sosa` (1 for the start).
std::int16_t GenerationOf(std::uint32_t sosa);

}  // namespace tallyroot
