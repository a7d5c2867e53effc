#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gedcom/character_set.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_tree.h"
#include "gedcom/xref_table.h"

namespace tallyroot {

// Builds a GedcomTree from a file's lines, one at a time: keeps what the
// counts need of each individual (cross-reference, first NAME, first BIRT
// DATE, SEX, birth family) and of each family (HUSB, WIFE, CHIL), and
// nothing of notes, sources or any other record; then resolves every birth
// family to two parents (see Finish).
class GedcomRecords {
 public:
  explicit GedcomRecords(GedcomTree& tree) : tree_(tree) {}

  // Makes room for the individuals a file of `bytes` may hold, so that the
  // tables are not moved as they grow (see gedcom_records.cc).
  void Expect(std::uint64_t bytes);
  // The set in which the text of the individuals that follow is written.
  void SetCharacterSet(CharacterSet set) { set_ = set; }
  // One line of the file, `number` its line number.
  void Take(const GedcomLine& line, std::uint64_t number);
  bool saw_trailer() const { return saw_trailer_; }
  // Ends the last record and gives each individual its birth parents: the
  // HUSB and WIFE of its first FAMC whose PEDI is birth or absent, or, with
  // no FAMC at all, of the first family that lists it as a CHIL with no
  // _FREL or _MREL but natural; father and mother by SEX where the two
  // differ, else HUSB the father and WIFE the mother; a parent alone by its
  // SEX, else by its place. A link to a record not in the file, or to
  // @VOID@, is a missing parent.
  void Finish();

 private:
  static constexpr std::uint32_t kNoLink = 0xFFFFFFFF;
  enum class Record : std::uint8_t { kNone, kIndividual, kFamily, kOther };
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

  void StartRecord(const GedcomLine& line, std::uint64_t number);
  void EndRecord();
  void TakeIndividualLine(const GedcomLine& line, std::uint64_t number);
  void TakeFamilyLine(const GedcomLine& line, std::uint64_t number);
  void EndFamilyLink();
  // The xref number a pointer value names, or kNoLink for no pointer and @VOID@.
  std::uint32_t LinkTo(std::string_view value, std::uint64_t number);
  std::uint32_t Defined(std::uint32_t xref, Record kind) const;
  void SetParents(std::uint32_t child, const Family& family);

  GedcomTree& tree_;
  CharacterSet set_ = CharacterSet::kUtf8;
  bool saw_trailer_ = false;

  XrefTable xrefs_;
  std::vector<Record> kinds_;           // per xref number: what defines it
  std::vector<std::uint32_t> indices_;  // per xref number: the individual or family it defines
  std::vector<Link> forward_links_;     // links to xrefs not yet defined when met

  std::vector<std::uint32_t> birth_families_;  // per individual: an xref number, or kNoLink
  std::vector<bool> family_links_;             // per individual: it has a FAMC at all
  std::vector<Family> families_;
  std::vector<ChildLink> children_;

  // The record being read.
  Record record_ = Record::kNone;
  std::string xref_;
  std::string name_;
  std::string birth_;
  bool has_name_ = false;
  bool has_birth_ = false;
  bool has_sex_ = false;
  bool in_birth_event_ = false;
  std::string* joining_ = nullptr;  // the value CONC lines at joining_level_ add to
  std::uint32_t joining_level_ = 0;
  bool family_link_open_ = false;  // a FAMC whose PEDI may follow
  std::uint32_t family_link_ = 0;
  bool family_link_birth_ = false;
  std::uint64_t family_link_line_ = 0;
  std::uint32_t birth_family_links_ = 0;
  bool child_link_open_ = false;  // a CHIL whose _FREL and _MREL may follow
  std::string decoded_;
};

}  // namespace tallyroot
