#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gedcom/gedcom_tree.h"
#include "gedcom/record_chunk.h"
#include "gedcom/xref_table.h"

namespace tallyroot {

// Builds a GedcomTree from the record runs of a file (RecordChunk), put
// together in the order of the file: numbers every cross-reference, keeps
// what the counts need of each individual (cross-reference, first NAME,
// first BIRT DATE, SEX, birth family) and of each family (HUSB, WIFE, CHIL),
// and nothing of notes, sources or any other record; then resolves every
// birth family to two parents (see Finish).
class GedcomRecords {
 public:
  explicit GedcomRecords(GedcomTree& tree) : tree_(tree) {}

  // Makes room for the individuals a file of `bytes` may hold, so that the
  // tables are not moved as they grow (see gedcom_records.cc).
  void Expect(std::uint64_t bytes);
  // The next run of the file. Its warnings join the tree's in the order a
  // file read whole meets them; `last` for the file's last run, with a file
  // cut short told at `cut_short` (the file's last line) when it is given.
  void Merge(const RecordChunk& chunk, bool last,
             std::optional<std::uint64_t> cut_short = std::nullopt);
  // Gives each individual its birth parents: the HUSB and WIFE of its first
  // FAMC whose PEDI is birth or absent, or, with no FAMC at all, of the
  // first family that lists it as a CHIL with no _FREL or _MREL but
  // natural; father and mother by SEX where the two differ, else HUSB the
  // father and WIFE the mother; a parent alone by its SEX, else by its
  // place. A link to a record not in the file, or to @VOID@, is a missing
  // parent.
  void Finish();

 private:
  static constexpr std::uint32_t kNoLink = 0xFFFFFFFF;
  using Record = RecordChunk::Record;
  struct Family {
    std::uint32_t husband;  // xref numbers, or kNoLink
    std::uint32_t wife;
  };
  struct ChildLink {
    std::uint32_t family;
    std::uint32_t child;  // xref number
    bool natural;
    std::uint64_t line;
  };
  struct Link {
    std::uint32_t xref;
    std::uint64_t line;
  };

  // The warnings of `chunk` from `from` up to `to`, in order.
  void AddWarnings(const RecordChunk& chunk, std::size_t from, std::size_t to);
  void AddWarnings(const std::vector<RecordChunk::Warning>& warnings);
  std::uint32_t Number(std::string_view xref);
  std::uint32_t Defined(std::uint32_t xref, Record kind) const;
  void SetParents(std::uint32_t child, const Family& family);

  GedcomTree& tree_;

  XrefTable xrefs_;
  std::vector<Record> kinds_;           // per xref number: what defines it
  std::vector<std::uint32_t> indices_;  // per xref number: the individual or family it defines
  std::vector<Link> forward_links_;     // links to xrefs not yet defined when met

  std::vector<std::uint32_t> birth_families_;  // per individual: an xref number, or kNoLink
  std::vector<bool> family_links_;             // per individual: it has a FAMC at all
  std::vector<Family> families_;
  std::vector<ChildLink> children_;
  std::vector<std::uint32_t> numbers_;  // per Xref of the run being merged
  // The warnings the last run's ends leave to be told with the next one's first line.
  std::vector<RecordChunk::Warning> unfinished_bytes_;
  std::vector<RecordChunk::Warning> last_record_;
};

}  // namespace tallyroot
