#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gedcom/character_set.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_warnings.h"
#include "gedcom/line_reader.h"

namespace tallyroot {

// What a run of whole records of a GEDCOM file says, as far as it can be
// known without the rest of the file: what each individual and family keeps
// for the counts, each cross-reference a record defines or a link names, in
// the order of the file, and the warnings of its lines. Runs are read on
// several threads at once and then put together in the order of the file
// (GedcomRecords::Merge), which numbers the cross-references.
struct RecordChunk {
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  enum class Record : std::uint8_t { kNone, kIndividual, kFamily, kOther };

  // A cross-reference in the order met: one a record defines (`defines`
  // not kNone, `index` its individual or family in the run) or one a link
  // names (`defines` kNone). Its bytes, as written, stand in `names`.
  struct Xref {
    std::uint64_t line;
    std::uint64_t start;
    std::uint32_t length;
    Record defines;
    std::uint32_t index;
    std::uint32_t warnings_before;  // of `warnings`, those met before a record's start
  };
  struct Individual {
    std::uint64_t text_end;     // in `text`, where the next one starts
    std::uint32_t name_offset;  // from the individual's start, as GedcomTree has them
    std::uint32_t birth_offset;
    std::uint32_t birth_family;  // an Xref of the run, or kNone
    char sex;
    bool family_link;  // it has a FAMC at all
  };
  struct Family {
    std::uint32_t husband;  // Xrefs of the run, or kNone
    std::uint32_t wife;
  };
  struct ChildLink {
    std::uint32_t family;  // in the run
    std::uint32_t child;   // an Xref of the run
    bool natural;
    std::uint64_t line;
  };
  struct Warning {
    GedcomWarning warning;
    std::uint64_t amount;
  };

  std::vector<Xref> xrefs;
  std::string names;
  std::vector<Individual> individuals;
  std::string text;  // each individual's as GedcomTree keeps it, one after another
  std::vector<Family> families;
  std::vector<ChildLink> children;
  // The first GedcomWarnings::kMaxKept warnings, then only counted: a
  // merged file keeps no more than that many of them in all.
  std::vector<Warning> warnings;
  std::uint64_t warnings_met = 0;
  std::array<std::uint64_t, kGedcomWarningKinds> unkept_amounts{};
  std::array<std::uint64_t, kGedcomWarningKinds> unkept_first_lines{};
  // Where the warnings of a run's ends stand in `warnings`. A file read
  // whole warns of the bytes a run's last line leaves unfinished, and of
  // the last individual's birth families, only when the next line is read:
  // after what its first line's length and before what its bytes warn of,
  // and after those bytes and before its record starts; a file cut short,
  // between the two.
  std::uint32_t warnings_before_first_check = 0;
  std::uint32_t warnings_before_first_record = 0;
  std::uint32_t warnings_before_last_check = 0;
  std::uint32_t warnings_before_last_record = 0;
  bool saw_trailer = false;
  std::uint64_t last_line = 0;
};

// Reads the lines of a run of whole records of the body of a GEDCOM file
// (after its header) into a RecordChunk, one line at a time. A run starts
// at a level-0 line that is not CONC, or right after the header, and ends
// before such a line or at the end of the file: no record, CONC run or
// character split across lines goes on across its ends.
class RecordChunkReader {
 public:
  RecordChunkReader(CharacterSet set, RecordChunk& chunk) : set_(set), chunk_(chunk) {}

  void Take(const RawLine& raw);
  // Ends the last record and the character the last line may have left open.
  void End();

 private:
  using Record = RecordChunk::Record;

  void AddWarning(GedcomWarningKind kind, std::uint64_t line, std::string subject = {},
                  std::uint64_t amount = 1);
  void AddInvalid(std::uint64_t count, std::uint64_t number);
  void CheckBytes(const GedcomLine& line, std::string_view bytes, bool ascii, std::uint64_t number);
  void TakeLine(const GedcomLine& line, std::uint64_t number);
  void StartRecord(const GedcomLine& line, std::uint64_t number);
  void EndRecord();
  void TakeIndividualLine(const GedcomLine& line, std::uint64_t number);
  void TakeFamilyLine(const GedcomLine& line, std::uint64_t number);
  void EndFamilyLink();
  // The Xref a pointer value names, or kNone for no pointer and @VOID@.
  std::uint32_t LinkTo(std::string_view value, std::uint64_t number);
  std::uint32_t AddXref(std::string_view name, std::uint64_t number, Record defines,
                        std::uint32_t index);

  CharacterSet set_;
  RecordChunk& chunk_;
  InvalidBytes checker_{set_};
  std::uint64_t last_checked_ = 0;
  bool first_line_ = true;

  // The record being read.
  Record record_ = Record::kNone;
  std::string xref_;
  std::string name_;
  std::string birth_;
  char sex_ = 'U';
  bool family_link_ = false;
  std::uint32_t birth_family_ = RecordChunk::kNone;
  bool has_name_ = false;
  bool has_birth_ = false;
  bool has_sex_ = false;
  bool in_birth_event_ = false;
  std::string* joining_ = nullptr;  // the value CONC lines at joining_level_ add to
  std::uint32_t joining_level_ = 0;
  bool family_link_open_ = false;  // a FAMC whose PEDI may follow
  std::uint32_t open_family_link_ = 0;
  bool family_link_birth_ = false;
  std::uint64_t family_link_line_ = 0;
  std::uint32_t birth_family_links_ = 0;
  bool child_link_open_ = false;  // a CHIL whose _FREL and _MREL may follow
  std::string decoded_;
};

// Whether `line` may start a run: a level-0 line that is not CONC.
bool StartsRecordRun(std::string_view line);

}  // namespace tallyroot
