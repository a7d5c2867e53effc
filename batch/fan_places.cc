#include "batch/fan_places.h"

#include <bit>
#include <unordered_map>

namespace tallyroot {

namespace {

// The father and the mother of `rin`, read once however many places it
// holds.
class ParentsCache {
 public:
  explicit ParentsCache(PedigreeSource& source) : source_(source) {}

  Parents Of(std::int32_t rin) {
    const auto known = parents_.find(rin);
    if (known != parents_.end()) return known->second;
    const Parents spouses = source_.ParentsOf(rin);
    const auto sex = [this](std::int16_t parent) {
      return parent == 0 ? '\0' : source_.Sex(parent);
    };
    const Parents parents = FatherAndMotherBySex(spouses, sex(spouses[0]), sex(spouses[1]));
    parents_.emplace(rin, parents);
    return parents;
  }

 private:
  PedigreeSource& source_;
  std::unordered_map<std::int32_t, Parents> parents_;
};

}  // namespace

std::int16_t GenerationOf(std::uint32_t sosa) {
  return static_cast<std::int16_t>(std::bit_width(sosa));
}

FanPlaces FanPlacesOf(PedigreeSource& source, std::int32_t rin, std::int16_t generations) {
  FanPlaces fan;
  fan.generations = generations;
  const std::uint32_t places = std::uint32_t{1} << generations;
  fan.places.resize(places);
  fan.places[1] = FanPlace{FanPlaceKind::kNew, rin, 0, 0};
  fan.rings.push_back(FanRing{1, 1, 0, 0, 0});
  ParentsCache parents(source);
  // The first place of each individual: places are visited in Sosa order,
  // so the first seen is the smallest.
  std::unordered_map<std::int32_t, std::uint32_t> first_place{{rin, 1}};
  for (std::int16_t generation = 2; generation <= generations; ++generation) {
    FanRing ring;
    ring.generation = generation;
    const std::uint32_t begin = std::uint32_t{1} << (generation - 1);
    for (std::uint32_t sosa = begin; sosa < 2 * begin; ++sosa) {
      FanPlace& place = fan.places[sosa];
      const FanPlace& child = fan.places[sosa / 2];
      if (child.kind != FanPlaceKind::kNew && child.kind != FanPlaceKind::kRepeat) {
        ++ring.ended;
        continue;
      }
      const std::int16_t parent = parents.Of(child.rin)[sosa % 2];
      if (parent == 0) {
        place = FanPlace{FanPlaceKind::kMissing, 0, 0, child.rin};
        ++ring.missing;
        continue;
      }
      const auto [seen, is_new] = first_place.emplace(parent, sosa);
      if (is_new) {
        place = FanPlace{FanPlaceKind::kNew, parent, 0, 0};
        ++ring.new_ancestors;
      } else {
        place = FanPlace{FanPlaceKind::kRepeat, parent, seen->second, 0};
        ++ring.repeats;
      }
    }
    fan.rings.push_back(ring);
  }
  return fan;
}

}  // namespace tallyroot
