#pragma once

#include <cstdint>
#include <vector>

namespace tallyroot {

// A place per person for the few people of a walk that need one (its brick
// walls): open addressing over person numbers, which are never 0, so that
// a lookup costs no allocation and a walk clears only what it set.
class SparsePlaces {
 public:
  // The place of `person`, 0 until one is set.
  std::uint32_t& operator[](std::int32_t person);
  // Forgets every place, in time of the number set.
  void Clear();

 private:
  std::size_t Find(std::int32_t person) const;
  void Grow();

  std::vector<std::int32_t> persons_ = std::vector<std::int32_t>(kFirstSize, 0);
  std::vector<std::uint32_t> places_ = std::vector<std::uint32_t>(kFirstSize, 0);
  std::vector<std::uint32_t> used_;
  static constexpr std::size_t kFirstSize = 64;
};

}  // namespace tallyroot
