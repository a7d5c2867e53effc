#include "gedcom/xref_table.h"

#include <algorithm>
#include <cstring>

namespace tallyroot {

namespace {

constexpr std::size_t kFirstSlots = 1 << 10;
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
constexpr unsigned kShift = 32;
constexpr std::size_t kHeadBytes = sizeof(std::uint64_t);
constexpr std::uint32_t kLongestCheckedLength = 0xFF;
constexpr unsigned kLengthShift = 24;
// Counters go in arrays, at most eight, while they stay below four times
// the names there are (or a few thousand): arrays a few times the size of
// the table, whatever numbers a file makes up. A larger counter goes in the
// hash table, and is looked for there when the arrays have grown past it.
constexpr std::size_t kLongestCounter = 7;
constexpr std::size_t kFewestCounters = 4096;
constexpr std::size_t kCountersPerName = 4;
constexpr std::size_t kMostRuns = 8;
constexpr std::uint32_t kNotFound = 0xFFFFFFFF;

// A multiplicative hash eight bytes at a time: cross-references are short,
// and the table needs spread, not strength.
std::uint64_t Hash(std::string_view text) {
  std::uint64_t hash = text.size();
  while (text.size() >= kHeadBytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data(), sizeof word);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> kShift;
    text.remove_prefix(sizeof word);
  }
  std::uint64_t word = 0;
  std::memcpy(&word, text.data(), text.size());
  hash = (hash ^ word) * kMultiplier;
  return hash ^ (hash >> kShift);
}

std::uint64_t Head(std::string_view text) {
  std::uint64_t head = 0;
  std::memcpy(&head, text.data(), std::min(text.size(), kHeadBytes));
  return head;
}

// The length in the top byte, the hash's other bits below it.
std::uint32_t Check(std::string_view text, std::uint64_t hash) {
  const auto length =
      static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), kLongestCheckedLength));
  return (length << kLengthShift) | static_cast<std::uint32_t>(hash >> (kShift + 8));
}

}  // namespace

XrefTable::XrefTable() : slots_(kFirstSlots) {}

std::string_view XrefTable::Name(std::uint32_t number) const {
  return std::string_view(text_).substr(entries_[number].start, entries_[number].length);
}

std::uint32_t XrefTable::Add(std::string_view xref) {
  const auto number = static_cast<std::uint32_t>(entries_.size());
  entries_.push_back({text_.size(), static_cast<std::uint32_t>(xref.size())});
  text_ += xref;
  return number;
}

XrefTable::Run* XrefTable::RunOf(std::uint64_t letters, std::uint32_t letter_count,
                                 std::uint32_t width) {
  const auto same = [&](const Run& run) {
    return run.letters == letters && run.letter_count == letter_count && run.width == width;
  };
  if (last_run_ >= runs_.size() || !same(runs_[last_run_])) {
    last_run_ = 0;
    while (last_run_ < runs_.size() && !same(runs_[last_run_])) ++last_run_;
    if (last_run_ == runs_.size()) {
      if (runs_.size() == kMostRuns) return nullptr;
      runs_.push_back({letters, letter_count, width, {}, 0});
    }
  }
  return &runs_[last_run_];
}

std::uint32_t* XrefTable::CounterPlace(std::string_view xref, bool& maybe_hashed) {
  std::size_t letters = 0;
  while (letters < xref.size() && (xref[letters] < '0' || xref[letters] > '9')) ++letters;
  const std::size_t digits = xref.size() - letters;
  if (letters > kHeadBytes || digits == 0 || digits > kLongestCounter) return nullptr;
  std::uint32_t counter = 0;
  for (std::size_t at = letters; at < xref.size(); ++at) {
    if (xref[at] < '0' || xref[at] > '9') return nullptr;
    counter = counter * 10 + static_cast<std::uint32_t>(xref[at] - '0');
  }
  const auto width = static_cast<std::uint32_t>(xref[letters] == '0' ? digits : 0);
  Run* run = RunOf(Head(xref.substr(0, letters)), static_cast<std::uint32_t>(letters), width);
  if (counter >= std::max(kFewestCounters, kCountersPerName * entries_.size())) {
    // Hashed: a later look for it in the arrays must look in the hash table too.
    if (run != nullptr) run->hashed_below = std::max(run->hashed_below, counter + 1);
    return nullptr;
  }
  if (run == nullptr) return nullptr;
  maybe_hashed = counter < run->hashed_below;
  std::vector<std::uint32_t>& numbers = run->numbers;
  if (counter >= numbers.size())
    numbers.resize(std::max<std::size_t>(counter + 1, numbers.size() * 2));
  return &numbers[counter];
}

std::uint32_t XrefTable::Number(std::string_view xref) {
  bool maybe_hashed = false;
  std::uint32_t* place = CounterPlace(xref, maybe_hashed);
  if (place == nullptr) return HashedNumber(xref, true);
  if (*place == 0) {
    const std::uint32_t hashed = maybe_hashed ? HashedNumber(xref, false) : kNotFound;
    *place = (hashed != kNotFound ? hashed : Add(xref)) + 1;
  }
  return *place - 1;
}

std::uint32_t XrefTable::HashedNumber(std::string_view xref, bool add) {
  const std::uint64_t hash = Hash(xref);
  const std::uint64_t head = Head(xref);
  const std::uint32_t check = Check(xref, hash);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    Slot& held = slots_[slot];
    if (held.number == 0) {
      if (!add) return kNotFound;
      const std::uint32_t number = Add(xref);
      held = {head, check, number + 1};
      // At most three quarters full, so a search ends soon.
      if (entries_.size() * 4 > slots_.size() * 3) Grow();
      return number;
    }
    if (held.head == head && held.check == check &&
        (xref.size() <= kHeadBytes || Name(held.number - 1) == xref)) {
      return held.number - 1;
    }
  }
}

void XrefTable::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& held : old) {
    if (held.number == 0) continue;
    std::size_t slot = Hash(Name(held.number - 1)) & mask;
    while (slots_[slot].number != 0) slot = (slot + 1) & mask;
    slots_[slot] = held;
  }
}

}  // namespace tallyroot
