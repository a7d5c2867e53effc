#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallyroot {

// Every cross-reference a file names, each given a dense number the first
// time it is seen, defined or pointed to: the links between records become
// numbers while the file is read. Open addressing over one text arena, so a
// million names cost a few tens of bytes each and no allocation apiece.
class XrefTable {
 public:
  XrefTable();
  // The number of `xref` (without its @ signs), new or known.
  std::uint32_t Number(std::string_view xref);
  std::string_view Name(std::uint32_t number) const;
  std::uint32_t size() const { return static_cast<std::uint32_t>(starts_.size()); }

 private:
  void Grow();

  std::string text_;
  std::vector<std::uint64_t> starts_;   // per number, where its name starts in text_
  std::vector<std::uint32_t> lengths_;  // per number
  std::vector<std::uint32_t> hashes_;   // per number, to grow without hashing again
  std::vector<std::uint32_t> slots_;    // number + 1, or 0 for an empty slot
};

}  // namespace tallyroot
