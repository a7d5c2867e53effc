#include "pedigree/sparse_places.h"

namespace tallyroot {

// Fibonacci hashing spreads neighbouring person numbers over the table;
// its size is a power of two, so the mask takes the place of a modulo.
std::size_t SparsePlaces::Find(std::int32_t person) const {
  const std::size_t mask = persons_.size() - 1;
  std::size_t slot = (static_cast<std::uint32_t>(person) * 0x9E3779B1U) & mask;
  while (persons_[slot] != 0 && persons_[slot] != person) slot = (slot + 1) & mask;
  return slot;
}

std::uint32_t& SparsePlaces::operator[](std::int32_t person) {
  std::size_t slot = Find(person);
  if (persons_[slot] == 0) {
    // At most half full, so that a search meets an empty slot soon.
    if (2 * (used_.size() + 1) > persons_.size()) {
      Grow();
      slot = Find(person);
    }
    persons_[slot] = person;
    used_.push_back(static_cast<std::uint32_t>(slot));
  }
  return places_[slot];
}

void SparsePlaces::Grow() {
  std::vector<std::int32_t> persons(2 * persons_.size(), 0);
  std::vector<std::uint32_t> places(2 * places_.size(), 0);
  persons.swap(persons_);
  places.swap(places_);
  for (std::uint32_t& slot : used_) {
    const std::size_t moved = Find(persons[slot]);
    persons_[moved] = persons[slot];
    places_[moved] = places[slot];
    slot = static_cast<std::uint32_t>(moved);
  }
}

void SparsePlaces::Clear() {
  for (const std::uint32_t slot : used_) {
    persons_[slot] = 0;
    places_[slot] = 0;
  }
  used_.clear();
}

}  // namespace tallyroot
