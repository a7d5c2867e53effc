#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallyroot {

// Every cross-reference a file names, each given a dense number the first
// time it is seen, defined or pointed to: the links between records become
// numbers while the file is read. Most programs name their records a few
// letters and a counter (I1, F23, I0042): those are found by their counter
// in an array per spelling of the letters, so that records near each other
// in the file are near each other in memory; any other name by open
// addressing. The names stand in one text arena: a million cost a few tens
// of bytes each and no allocation apiece.
class XrefTable {
 public:
  XrefTable();
  // The number of `xref` (without its @ signs), new or known.
  std::uint32_t Number(std::string_view xref);
  std::string_view Name(std::uint32_t number) const;
  std::uint32_t size() const { return static_cast<std::uint32_t>(entries_.size()); }

 private:
  // Letters, then how many digits when the counter has leading zeros (0
  // when it has none), so that each name has one place.
  struct Run {
    std::uint64_t letters = 0;
    std::uint32_t letter_count = 0;
    std::uint32_t width = 0;
    std::vector<std::uint32_t> numbers;  // per counter, number + 1, or 0
    // One more than the largest counter of these letters put in the hash
    // table for being too large then: a name above it is looked for only in
    // `numbers`.
    std::uint32_t hashed_below = 0;
  };

  void Grow();
  std::uint32_t Add(std::string_view xref);
  // The place in a run of `xref` if it is letters and a counter, else null;
  // `maybe_hashed` tells whether the hash table may hold it, for a place
  // still empty.
  std::uint32_t* CounterPlace(std::string_view xref, bool& maybe_hashed);
  // The run of these letters and width, added if there is room; null when
  // not, and then for good: such names all go in the hash table.
  Run* RunOf(std::uint64_t letters, std::uint32_t letter_count, std::uint32_t width);
  // The number of `xref` in the hash table, added when `add`; else
  // 0xFFFFFFFF when it is not there.
  std::uint32_t HashedNumber(std::string_view xref, bool add);

  struct Entry {
    std::uint64_t start;  // where its name starts in text_
    std::uint32_t length;
  };
  // A name of up to eight bytes is compared in its slot, so that a lookup
  // mostly touches one place in memory; a longer one is compared in text_.
  struct Slot {
    std::uint64_t head = 0;    // the name's first eight bytes, zeros after it
    std::uint32_t check = 0;   // the name's length (up to 255) and its hash's top bits
    std::uint32_t number = 0;  // number + 1, or 0 for an empty slot
  };

  std::string text_;
  std::vector<Entry> entries_;  // per number
  std::vector<Slot> slots_;
  std::vector<Run> runs_;
  std::size_t last_run_ = 0;
};

}  // namespace tallyroot
