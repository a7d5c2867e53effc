#include "gedcom/xref_table.h"

#include <cstring>

namespace tallyroot {

namespace {

constexpr std::size_t kFirstSlots = 1 << 10;
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
constexpr unsigned kShift = 32;

// A multiplicative hash eight bytes at a time: cross-references are short,
// and the table needs spread, not strength.
std::uint32_t Hash(std::string_view text) {
  std::uint64_t hash = text.size();
  while (text.size() >= sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data(), sizeof word);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> kShift;
    text.remove_prefix(sizeof word);
  }
  std::uint64_t word = 0;
  std::memcpy(&word, text.data(), text.size());
  hash = (hash ^ word) * kMultiplier;
  hash ^= hash >> kShift;
  return static_cast<std::uint32_t>(hash);
}

}  // namespace

XrefTable::XrefTable() : slots_(kFirstSlots) {}

std::string_view XrefTable::Name(std::uint32_t number) const {
  return std::string_view(text_).substr(starts_[number], lengths_[number]);
}

std::uint32_t XrefTable::Number(std::string_view xref) {
  const std::uint32_t hash = Hash(xref);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t held = slots_[slot];
    if (held == 0) {
      const auto number = static_cast<std::uint32_t>(starts_.size());
      slots_[slot] = number + 1;
      starts_.push_back(text_.size());
      lengths_.push_back(static_cast<std::uint32_t>(xref.size()));
      hashes_.push_back(hash);
      text_ += xref;
      // At most half full, so a search ends soon.
      if (starts_.size() * 2 > slots_.size()) Grow();
      return number;
    }
    if (hashes_[held - 1] == hash && Name(held - 1) == xref) return held - 1;
  }
}

void XrefTable::Grow() {
  slots_.assign(slots_.size() * 2, 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::uint32_t number = 0; number < starts_.size(); ++number) {
    std::size_t slot = hashes_[number] & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = number + 1;
  }
}

}  // namespace tallyroot
