/*
 * Turns the lines of one run into a RecordChunk. Take parses a line, checks its bytes and passes
 * it to TakeLine, which opens a record at level 0 and otherwise hands the line to the individual
 * or family being read. An individual gathers in members and reaches the chunk only when the next
 * level-0 line or End closes it; families and child links are stored at once and amended in place.
 * End must therefore follow the last Take.
 */
#include "gedcom/record_chunk.h"

#include <algorithm>

#include "gedcom/personal_name.h"

namespace tallyroot {

namespace {

constexpr std::string_view kVoid = "VOID";
// A name or a date longer than this is no name or date; keeping no more
// bounds what a file of endless CONC lines can make the reader hold.
constexpr std::size_t kLongestKept = 4096;

void Keep(std::string& kept, std::string_view more) {
  // With 4090 bytes kept, six more fit; the min stops the subtraction from wrapping once the limit
  // is reached.
  kept.append(more.substr(0, kLongestKept - std::min(kLongestKept, kept.size())));
}

// What a _FREL or _MREL value must be for a line of descent.
bool IsNatural(std::string_view value) {
  value = TrimBlanks(value);
  return EqualsIgnoringCase(value, "NATURAL") || EqualsIgnoringCase(value, "BIRTH");
}

// Only the first letter counts, in either case: "male" gives 'M', while an empty or any other
// value gives 'U'.
char SexOf(std::string_view value) {
  value = TrimBlanks(value);
  if (value.empty()) return 'U';
  const char first = value.front();
  if (first == 'M' || first == 'm') return 'M';
  if (first == 'F' || first == 'f') return 'F';
  return 'U';
}

bool IsBlankLine(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

bool StartsRecordRun(std::string_view line) {
  // Most lines are told apart by their first byte, with no parsing.
  const auto first = std::find_if(line.begin(), line.end(),
                                  [](char c) { return static_cast<unsigned char>(c) > ' '; });
  if (first == line.end() || *first != '0') return false;
  const GedcomLine parsed = ParseGedcomLine(line);
  return parsed.has_level && parsed.level == 0 && !IsTag(parsed.tag, "CONC");
}

void RecordChunkReader::AddWarning(GedcomWarningKind kind, std::uint64_t line, std::string subject,
                                   std::uint64_t amount) {
  ++chunk_.warnings_met;
  if (chunk_.warnings.size() < GedcomWarnings::kMaxKept) {
    chunk_.warnings.push_back({{kind, line, std::move(subject)}, amount});
    return;
  }
  const auto index = static_cast<std::size_t>(kind);
  // A zero amount means no warning of this kind has gone unkept yet, so this line is the first.
  // That needs amounts of at least one, which AddInvalid ensures by returning on zero.
  if (chunk_.unkept_amounts[index] == 0) chunk_.unkept_first_lines[index] = line;
  chunk_.unkept_amounts[index] += amount;
}

void RecordChunkReader::AddInvalid(std::uint64_t count, std::uint64_t number) {
  if (count == 0) return;
  AddWarning(GedcomWarningKind::kInvalidBytes, number,
             std::to_string(count) + (count == 1 ? " byte" : " bytes"), count);
}

void RecordChunkReader::Take(const RawLine& raw) {
  // Set before the early return below, so lines without a level count too.
  chunk_.last_line = raw.number;
  if (raw.cut_long) AddWarning(GedcomWarningKind::kLongLine, raw.number);
  const GedcomLine line = ParseGedcomLine(raw.bytes);
  if (!line.has_level) {
    if (!IsBlankLine(raw.bytes)) AddWarning(GedcomWarningKind::kLineWithoutLevel, raw.number);
    return;
  }
  const auto kept = [this] { return static_cast<std::uint32_t>(chunk_.warnings.size()); };
  // Taken after the long-line warning and before those for bytes. Lines without a level leave
  // first_line_ set, so the first line that has one marks both places.
  if (first_line_) chunk_.warnings_before_first_check = kept();
  CheckBytes(line, raw.bytes, raw.ascii, raw.number);
  if (first_line_) chunk_.warnings_before_first_record = kept();
  first_line_ = false;
  TakeLine(line, raw.number);
}

void RecordChunkReader::End() {
  chunk_.warnings_before_last_check = static_cast<std::uint32_t>(chunk_.warnings.size());
  // The same order as between two records: the open character is settled first, then the record,
  // with a place noted before each.
  AddInvalid(checker_.End(), last_checked_);
  chunk_.warnings_before_last_record = static_cast<std::uint32_t>(chunk_.warnings.size());
  EndRecord();
}

void RecordChunkReader::CheckBytes(const GedcomLine& line, std::string_view bytes, bool ascii,
                                   std::uint64_t number) {
  // ASCII bytes need no check of their own, but a character left open by an earlier line must
  // still be continued or ended.
  if (ascii && !checker_.unfinished()) {
    last_checked_ = number;
    return;
  }
  if (IsTag(line.tag, "CONC")) {
    // Only the value is passed on, since a split character resumes after the tag: in UTF-8, 0xC3
    // may end one line and 0xA9 begin the CONC value.
    AddInvalid(checker_.Continue(line.value), number);
  } else {
    // The unfinished character began on an earlier line, so its warning carries that line's
    // number.
    AddInvalid(checker_.End(), last_checked_);
    AddInvalid(checker_.Check(bytes), number);
  }
  last_checked_ = number;
}

std::uint32_t RecordChunkReader::AddXref(std::string_view name, std::uint64_t number,
                                         Record defines, std::uint32_t index) {
  // The start is the size of `names` before the name is appended below. The result is a position
  // in this run's `xrefs`, not a number for the whole file.
  chunk_.xrefs.push_back({number, chunk_.names.size(), static_cast<std::uint32_t>(name.size()),
                          defines, index, static_cast<std::uint32_t>(chunk_.warnings.size())});
  chunk_.names += name;
  return static_cast<std::uint32_t>(chunk_.xrefs.size() - 1);
}

std::uint32_t RecordChunkReader::LinkTo(std::string_view value, std::uint64_t number) {
  const std::string_view target = PointerTarget(value);
  if (target.empty() || target == kVoid) return RecordChunk::kNone;
  return AddXref(target, number, Record::kNone, 0);
}

void RecordChunkReader::TakeLine(const GedcomLine& line, std::uint64_t number) {
  if (line.level == 0) {
    // Must come before StartRecord, which overwrites the members the last individual is written
    // from.
    EndRecord();
    StartRecord(line, number);
    return;
  }
  if (joining_ != nullptr) {
    if (line.level == joining_level_ && IsTag(line.tag, "CONC")) {
      Keep(*joining_, line.value);
      return;
    }
    // After a level-1 NAME, joining_level_ is 2: a level-3 line leaves the value open to further
    // CONC lines, while any other level-2 line closes it.
    if (line.level <= joining_level_) joining_ = nullptr;
  }
  if (record_ == Record::kIndividual) TakeIndividualLine(line, number);
  if (record_ == Record::kFamily) TakeFamilyLine(line, number);
}

void RecordChunkReader::StartRecord(const GedcomLine& line, std::uint64_t number) {
  record_ = Record::kOther;
  std::uint32_t index = 0;
  if (IsTag(line.tag, "INDI")) {
    record_ = Record::kIndividual;
    // The individual is pushed only in EndRecord, but none can be pushed in between, so the
    // present size is already its index.
    index = static_cast<std::uint32_t>(chunk_.individuals.size());
    xref_.assign(line.xref);
    has_name_ = has_birth_ = has_sex_ = in_birth_event_ = family_link_ = false;
    sex_ = 'U';
    birth_family_ = RecordChunk::kNone;
    name_.clear();
    birth_.clear();
    birth_family_links_ = 0;
  } else if (IsTag(line.tag, "FAM")) {
    record_ = Record::kFamily;
    index = static_cast<std::uint32_t>(chunk_.families.size());
    chunk_.families.push_back({RecordChunk::kNone, RecordChunk::kNone});
  } else if (IsTag(line.tag, "TRLR")) {
    chunk_.saw_trailer = true;
  }
  if (!line.xref.empty()) AddXref(line.xref, number, record_, index);
}

void RecordChunkReader::EndFamilyLink() {
  if (!family_link_open_) return;
  family_link_open_ = false;
  if (!family_link_birth_) return;
  // Runs once the link's PEDI has had its chance. The first birth link wins, even one with no
  // usable pointer, which leaves birth_family_ at kNone; each later one only warns, at its FAMC
  // line.
  if (birth_family_links_++ == 0) {
    birth_family_ = open_family_link_;
  } else {
    AddWarning(GedcomWarningKind::kSeveralBirthFamilies, family_link_line_, "@" + xref_ + "@");
  }
}

void RecordChunkReader::TakeIndividualLine(const GedcomLine& line, std::uint64_t number) {
  if (line.level == 1) {
    EndFamilyLink();
    in_birth_event_ = IsTag(line.tag, "BIRT");
    if (IsTag(line.tag, "NAME") && !has_name_) {
      has_name_ = true;
      name_.clear();
      Keep(name_, line.value);
      joining_ = &name_;
      joining_level_ = 2;
    } else if (IsTag(line.tag, "SEX") && !has_sex_) {
      has_sex_ = true;
      sex_ = SexOf(line.value);
    } else if (IsTag(line.tag, "FAMC")) {
      family_link_ = true;
      family_link_open_ = true;
      open_family_link_ = LinkTo(line.value, number);
      // A FAMC without a PEDI counts as a birth link.
      family_link_birth_ = true;
      family_link_line_ = number;
    } else if (IsTag(line.tag, "FAMS")) {
      // The result is not needed, but the call still lists the name among the run's
      // cross-references.
      LinkTo(line.value, number);
    }
    return;
  }
  if (line.level != 2) return;
  // A BIRT without a DATE leaves has_birth_ unset, so a later BIRT can still supply one.
  if (in_birth_event_ && !has_birth_ && IsTag(line.tag, "DATE")) {
    has_birth_ = true;
    birth_.clear();
    Keep(birth_, line.value);
    joining_ = &birth_;
    joining_level_ = 3;
  } else if (family_link_open_ && IsTag(line.tag, "PEDI")) {
    family_link_birth_ = EqualsIgnoringCase(TrimBlanks(line.value), "BIRTH");
  }
}

void RecordChunkReader::TakeFamilyLine(const GedcomLine& line, std::uint64_t number) {
  RecordChunk::Family& family = chunk_.families.back();
  if (line.level == 1) {
    child_link_open_ = false;
    // A void pointer leaves kNone here, so a later HUSB can still fill the place.
    if (IsTag(line.tag, "HUSB") && family.husband == RecordChunk::kNone) {
      family.husband = LinkTo(line.value, number);
    } else if (IsTag(line.tag, "WIFE") && family.wife == RecordChunk::kNone) {
      family.wife = LinkTo(line.value, number);
    } else if (IsTag(line.tag, "CHIL")) {
      const std::uint32_t child = LinkTo(line.value, number);
      // child_link_open_ is still false, so _FREL or _MREL lines under this CHIL cannot change the
      // child before it.
      if (child == RecordChunk::kNone) return;
      chunk_.children.push_back(
          {static_cast<std::uint32_t>(chunk_.families.size() - 1), child, true, number});
      child_link_open_ = true;
    }
    return;
  }
  if (line.level == 2 && child_link_open_ &&
      (IsTag(line.tag, "_FREL") || IsTag(line.tag, "_MREL")) && !IsNatural(line.value)) {
    // One value that is not natural, from either tag, is enough; nothing sets it back.
    chunk_.children.back().natural = false;
  }
}

void RecordChunkReader::EndRecord() {
  joining_ = nullptr;
  child_link_open_ = false;
  if (record_ != Record::kIndividual) return;
  EndFamilyLink();
  std::string& text = chunk_.text;
  const std::uint64_t start = text.size();
  text += '@';
  AppendUtf8FromSet(set_, xref_, text);
  text += '@';
  // Offsets count from this individual's start: if "@I1@" takes 4 bytes, name_offset is 4, and a
  // 10-byte name puts birth_offset at 14.
  const auto name_offset = static_cast<std::uint32_t>(text.size() - start);
  decoded_.clear();
  // Decoded only now that the CONC pieces are joined, as a character may be split between them.
  AppendUtf8FromSet(set_, name_, decoded_);
  text += SurnameFirst(decoded_);
  const auto birth_offset = static_cast<std::uint32_t>(text.size() - start);
  decoded_.clear();
  AppendUtf8FromSet(set_, TrimBlanks(birth_), decoded_);
  text += decoded_;
  chunk_.individuals.push_back(
      {text.size(), name_offset, birth_offset, birth_family_, sex_, family_link_});
  // Keeps a second call from writing the same individual again.
  record_ = Record::kNone;
}

}  // namespace tallyroot
