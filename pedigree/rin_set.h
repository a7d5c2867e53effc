#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace tallyroot {

// A set of RINs 1..32767, the RINs a generation list can hold, in 32,768
// bits: its size never depends on how many it holds.
class RinSet {
 public:
  static constexpr int kCapacity = 32768;

  // Adds `rin` (1..32767).
  void Insert(std::int16_t rin) {
    std::uint64_t& word = words_[static_cast<std::size_t>(rin) / kWordBits];
    const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(rin) % kWordBits);
    if ((word & bit) == 0) ++size_;
    word |= bit;
  }
  bool Contains(std::int16_t rin) const {
    const std::uint64_t word = words_[static_cast<std::size_t>(rin) / kWordBits];
    return ((word >> (static_cast<unsigned>(rin) % kWordBits)) & 1U) != 0;
  }
  // Adds every RIN of `other`.
  void InsertAll(const RinSet& other) {
    size_ = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      words_[i] |= other.words_[i];
      size_ += std::popcount(words_[i]);
    }
  }
  void Clear() {
    words_.fill(0);
    size_ = 0;
  }
  std::int32_t size() const { return size_; }
  // Calls `visit` with each RIN in the set, in ascending order.
  template <typename Visit>
  void ForEach(const Visit& visit) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      for (std::uint64_t word = words_[i]; word != 0; word &= word - 1) {
        visit(static_cast<std::int16_t>(i * kWordBits + std::countr_zero(word)));
      }
    }
  }

 private:
  static constexpr int kWordBits = 64;
  std::array<std::uint64_t, kCapacity / kWordBits> words_{};
  std::int32_t size_ = 0;
};

}  // namespace tallyroot
