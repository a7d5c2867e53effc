#include "gedcom/gedcom_records.h"

#include <algorithm>

#include "gedcom/personal_name.h"

namespace tallyroot {

namespace {

constexpr std::string_view kVoid = "VOID";
constexpr std::uint64_t kBytesPerIndividual = 256;
constexpr std::uint64_t kTextPerIndividual = 48;
// A name or a date longer than this is no name or date; keeping no more
// bounds what a file of endless CONC lines can make the reader hold.
constexpr std::size_t kLongestKept = 4096;

void Keep(std::string& kept, std::string_view more) {
  kept.append(more.substr(0, kLongestKept - std::min(kLongestKept, kept.size())));
}

// What a _FREL or _MREL value must be for a line of descent.
bool IsNatural(std::string_view value) {
  value = TrimBlanks(value);
  return EqualsIgnoringCase(value, "NATURAL") || EqualsIgnoringCase(value, "BIRTH");
}

char SexOf(std::string_view value) {
  value = TrimBlanks(value);
  if (value.empty()) return 'U';
  const char first = value.front();
  if (first == 'M' || first == 'm') return 'M';
  if (first == 'F' || first == 'f') return 'F';
  return 'U';
}

}  // namespace

void GedcomRecords::Expect(std::uint64_t bytes) {
  // Room for an individual in every few hundred bytes, about the least a
  // record with a name, a birth and its family links takes: the tables grow
  // in place, with no copying and no page given back, and the room a file
  // does not use is never touched, so it costs no memory.
  const std::uint64_t individuals = bytes / kBytesPerIndividual;
  tree_.fathers.reserve(individuals);
  tree_.mothers.reserve(individuals);
  tree_.sexes.reserve(individuals);
  tree_.text.reserve(individuals * kTextPerIndividual);
  tree_.text_starts.reserve(individuals + 1);
  tree_.name_offsets.reserve(individuals);
  tree_.birth_offsets.reserve(individuals);
  birth_families_.reserve(individuals);
  family_links_.reserve(individuals);
  // Cross-references: the individuals and their families.
  kinds_.reserve(individuals * 2);
  indices_.reserve(individuals * 2);
}

std::uint32_t GedcomRecords::LinkTo(std::string_view value, std::uint64_t number) {
  const std::string_view target = PointerTarget(value);
  if (target.empty() || target == kVoid) return kNoLink;
  const std::uint32_t xref = xrefs_.Number(target);
  if (xref == kinds_.size()) {
    kinds_.push_back(Record::kNone);
    indices_.push_back(kNoLink);
  }
  if (kinds_[xref] == Record::kNone) forward_links_.push_back({xref, number});
  return xref;
}

std::uint32_t GedcomRecords::Defined(std::uint32_t xref, Record kind) const {
  if (xref == kNoLink || kinds_[xref] != kind) return kNoLink;
  return indices_[xref];
}

void GedcomRecords::Take(const GedcomLine& line, std::uint64_t number) {
  if (line.level == 0) {
    EndRecord();
    StartRecord(line, number);
    return;
  }
  if (joining_ != nullptr) {
    if (line.level == joining_level_ && IsTag(line.tag, "CONC")) {
      Keep(*joining_, line.value);
      return;
    }
    if (line.level <= joining_level_) joining_ = nullptr;
  }
  if (record_ == Record::kIndividual) TakeIndividualLine(line, number);
  if (record_ == Record::kFamily) TakeFamilyLine(line, number);
}

void GedcomRecords::StartRecord(const GedcomLine& line, std::uint64_t number) {
  record_ = Record::kOther;
  std::uint32_t index = 0;
  if (IsTag(line.tag, "INDI")) {
    record_ = Record::kIndividual;
    index = tree_.size();
    tree_.fathers.push_back(kNoIndividual);
    tree_.mothers.push_back(kNoIndividual);
    tree_.sexes.push_back('U');
    birth_families_.push_back(kNoLink);
    family_links_.push_back(false);
    xref_.assign(line.xref);
    has_name_ = has_birth_ = has_sex_ = in_birth_event_ = false;
    name_.clear();
    birth_.clear();
    birth_family_links_ = 0;
  } else if (IsTag(line.tag, "FAM")) {
    record_ = Record::kFamily;
    index = static_cast<std::uint32_t>(families_.size());
    families_.push_back({kNoLink, kNoLink});
  } else if (IsTag(line.tag, "TRLR")) {
    saw_trailer_ = true;
  }
  if (line.xref.empty()) return;
  const std::uint32_t xref = xrefs_.Number(line.xref);
  if (xref == kinds_.size()) {
    kinds_.push_back(Record::kNone);
    indices_.push_back(kNoLink);
  }
  if (kinds_[xref] != Record::kNone) {
    tree_.warnings.Add(GedcomWarningKind::kDuplicateXref, number, std::string(line.xref));
    return;
  }
  kinds_[xref] = record_;
  indices_[xref] = index;
}

void GedcomRecords::EndFamilyLink() {
  if (!family_link_open_) return;
  family_link_open_ = false;
  if (!family_link_birth_) return;
  if (birth_family_links_++ == 0) {
    birth_families_.back() = family_link_;
  } else {
    tree_.warnings.Add(GedcomWarningKind::kSeveralBirthFamilies, family_link_line_,
                       "@" + xref_ + "@");
  }
}

void GedcomRecords::TakeIndividualLine(const GedcomLine& line, std::uint64_t number) {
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
      tree_.sexes.back() = SexOf(line.value);
    } else if (IsTag(line.tag, "FAMC")) {
      family_links_.back() = true;
      family_link_open_ = true;
      family_link_ = LinkTo(line.value, number);
      family_link_birth_ = true;
      family_link_line_ = number;
    } else if (IsTag(line.tag, "FAMS")) {
      LinkTo(line.value, number);
    }
    return;
  }
  if (line.level != 2) return;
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

void GedcomRecords::TakeFamilyLine(const GedcomLine& line, std::uint64_t number) {
  Family& family = families_.back();
  if (line.level == 1) {
    child_link_open_ = false;
    if (IsTag(line.tag, "HUSB") && family.husband == kNoLink) {
      family.husband = LinkTo(line.value, number);
    } else if (IsTag(line.tag, "WIFE") && family.wife == kNoLink) {
      family.wife = LinkTo(line.value, number);
    } else if (IsTag(line.tag, "CHIL")) {
      const std::uint32_t child = LinkTo(line.value, number);
      if (child == kNoLink) return;
      children_.push_back({static_cast<std::uint32_t>(families_.size() - 1), child, true, number});
      child_link_open_ = true;
    }
    return;
  }
  if (line.level == 2 && child_link_open_ &&
      (IsTag(line.tag, "_FREL") || IsTag(line.tag, "_MREL")) && !IsNatural(line.value)) {
    children_.back().natural = false;
  }
}

void GedcomRecords::EndRecord() {
  joining_ = nullptr;
  child_link_open_ = false;
  if (record_ != Record::kIndividual) return;
  EndFamilyLink();
  std::string& text = tree_.text;
  const std::uint64_t start = text.size();
  text += '@';
  AppendUtf8FromSet(set_, xref_, text);
  text += '@';
  tree_.name_offsets.push_back(static_cast<std::uint32_t>(text.size() - start));
  decoded_.clear();
  AppendUtf8FromSet(set_, name_, decoded_);
  text += SurnameFirst(decoded_);
  tree_.birth_offsets.push_back(static_cast<std::uint32_t>(text.size() - start));
  decoded_.clear();
  AppendUtf8FromSet(set_, TrimBlanks(birth_), decoded_);
  text += decoded_;
  tree_.text_starts.push_back(text.size());
  record_ = Record::kNone;
}

void GedcomRecords::SetParents(std::uint32_t child, const Family& family) {
  std::uint32_t father = Defined(family.husband, Record::kIndividual);
  std::uint32_t mother = Defined(family.wife, Record::kIndividual);
  const auto sex = [&](std::uint32_t individual) {
    return individual == kNoIndividual ? 'U' : tree_.sexes[individual];
  };
  if (father != kNoIndividual && mother != kNoIndividual) {
    // By SEX where the two differ: a female husband or a male wife changes places.
    const bool turned =
        (sex(father) == 'F' && sex(mother) != 'F') || (sex(mother) == 'M' && sex(father) != 'M');
    if (turned) std::swap(father, mother);
  } else if (sex(father) == 'F' || sex(mother) == 'M') {
    // A parent alone by its SEX.
    std::swap(father, mother);
  }
  tree_.fathers[child] = father;
  tree_.mothers[child] = mother;
}

void GedcomRecords::Finish() {
  EndRecord();
  tree_.families = families_.size();
  for (const Link& link : forward_links_) {
    if (kinds_[link.xref] == Record::kNone) {
      tree_.warnings.Add(GedcomWarningKind::kMissingRecord, link.line,
                         std::string(xrefs_.Name(link.xref)));
    }
  }
  std::vector<std::uint32_t> family_of(tree_.size(), kNoLink);
  for (std::uint32_t child = 0; child < tree_.size(); ++child) {
    family_of[child] = Defined(birth_families_[child], Record::kFamily);
  }
  // Individuals without a FAMC: the first family that lists them as a natural child.
  std::vector<bool> listed(tree_.size(), false);
  for (const ChildLink& link : children_) {
    const std::uint32_t child = Defined(link.child, Record::kIndividual);
    if (child == kNoLink || family_links_[child] || !link.natural) continue;
    if (listed[child]) {
      tree_.warnings.Add(GedcomWarningKind::kSeveralBirthFamilies, link.line,
                         std::string(tree_.Xref(child)));
      continue;
    }
    listed[child] = true;
    family_of[child] = link.family;
  }
  for (std::uint32_t child = 0; child < tree_.size(); ++child) {
    if (family_of[child] != kNoLink) SetParents(child, families_[family_of[child]]);
  }
  std::stable_sort(tree_.warnings.each.begin(), tree_.warnings.each.end(),
                   [](const GedcomWarning& a, const GedcomWarning& b) { return a.line < b.line; });
}

}  // namespace tallyroot
