/*
 * Turns the runs of a file into one GedcomTree. Merge takes the runs in file order and appends
 * their individuals, families and child links, shifting each run's own indices by what is already
 * there. Links stay cross-reference numbers until Finish, since a family may name an individual
 * that a later run defines. Finish, called once after the last Merge, resolves them to indices and
 * fills in the parents. Expect only reserves room and belongs before the first Merge.
 */
#include "gedcom/gedcom_records.h"

#include <algorithm>

namespace tallyroot {

namespace {

constexpr std::uint64_t kBytesPerIndividual = 256;
constexpr std::uint64_t kTextPerIndividual = 48;

}  // namespace

void GedcomRecords::Expect(std::uint64_t bytes) {
  // Room for an individual in every few hundred bytes, about the least a
  // record with a name, a birth and its family links takes: the tables grow
  // in place, with no copying and no page given back, and the room a file
  // does not use is never touched, so it costs no memory.
  const std::uint64_t individuals = bytes / kBytesPerIndividual;
  // A file of 1 MiB gives 4096 individuals, and so 196608 bytes of text below.
  tree_.fathers.reserve(individuals);
  tree_.mothers.reserve(individuals);
  tree_.sexes.reserve(individuals);
  tree_.text.reserve(individuals * kTextPerIndividual);
  // One more than the individuals, since text_starts begins with a 0 and then gets each block's
  // end.
  tree_.text_starts.reserve(individuals + 1);
  tree_.name_offsets.reserve(individuals);
  tree_.birth_offsets.reserve(individuals);
  birth_families_.reserve(individuals);
  family_links_.reserve(individuals);
  // Cross-references: the individuals and their families.
  kinds_.reserve(individuals * 2);
  indices_.reserve(individuals * 2);
}

// Relies on the table numbering new names from 0 without gaps: a number equal to the size of
// kinds_ is a new name, which gets its slot in both tables here.
std::uint32_t GedcomRecords::Number(std::string_view xref) {
  const std::uint32_t number = xrefs_.Number(xref);
  if (number == kinds_.size()) {
    kinds_.push_back(Record::kNone);
    indices_.push_back(kNoLink);
  }
  return number;
}

// The kNoLink test comes first, as that value would index far outside kinds_. kNoLink and
// kNoIndividual are the same value, so callers may compare the result with either.
std::uint32_t GedcomRecords::Defined(std::uint32_t xref, Record kind) const {
  if (xref == kNoLink || kinds_[xref] != kind) return kNoLink;
  return indices_[xref];
}

void GedcomRecords::AddWarnings(const RecordChunk& chunk, std::size_t from, std::size_t to) {
  // A position may lie past the warnings the run kept; the loop then ends early or adds nothing.
  to = std::min(to, chunk.warnings.size());
  for (std::size_t at = from; at < to; ++at) {
    const RecordChunk::Warning& each = chunk.warnings[at];
    tree_.warnings.Add(each.warning.kind, each.warning.line, each.warning.subject, each.amount);
  }
}

void GedcomRecords::AddWarnings(const std::vector<RecordChunk::Warning>& warnings) {
  for (const RecordChunk::Warning& each : warnings) {
    tree_.warnings.Add(each.warning.kind, each.warning.line, each.warning.subject, each.amount);
  }
}

void GedcomRecords::Merge(const RecordChunk& chunk, bool last,
                          std::optional<std::uint64_t> cut_short) {
  // Taken before anything is appended: with 100 individuals in the tree, the run's index 3 becomes
  // 103.
  const std::uint32_t first_individual = tree_.size();
  const auto first_family = static_cast<std::uint32_t>(families_.size());
  // Cross-references in the order of the file: each record's own, then its links.
  numbers_.resize(chunk.xrefs.size());
  // What the previous run held back goes between this run's first warnings. The order counts,
  // because Add takes a kind's first line, and which occurrences are kept, from the order of its
  // calls.
  AddWarnings(chunk, 0, chunk.warnings_before_first_check);
  AddWarnings(unfinished_bytes_);
  AddWarnings(chunk, chunk.warnings_before_first_check, chunk.warnings_before_first_record);
  AddWarnings(last_record_);
  std::size_t warned = chunk.warnings_before_first_record;
  for (std::size_t at = 0; at < chunk.xrefs.size(); ++at) {
    const RecordChunk::Xref& xref = chunk.xrefs[at];
    const std::string_view name(chunk.names.data() + xref.start, xref.length);
    const std::uint32_t number = Number(name);
    numbers_[at] = number;
    if (xref.defines == Record::kNone) {
      // Undefined so far, but a later record or run may still define it, so Finish looks again.
      if (kinds_[number] == Record::kNone) forward_links_.push_back({number, xref.line});
      continue;
    }
    // Tells the warnings met before this record first, so that a duplicate reported below takes
    // its place among them.
    AddWarnings(chunk, warned, xref.warnings_before);
    warned = std::max<std::size_t>(warned, xref.warnings_before);
    // The first definition keeps the name. The later record is still appended below with an index
    // of its own, but links by that name do not reach it.
    if (kinds_[number] != Record::kNone) {
      tree_.warnings.Add(GedcomWarningKind::kDuplicateXref, xref.line, std::string(name));
      continue;
    }
    kinds_[number] = xref.defines;
    indices_[number] = xref.defines == Record::kIndividual ? first_individual + xref.index
                       : xref.defines == Record::kFamily   ? first_family + xref.index
                                                           : xref.index;
  }
  // From a position in this run's xrefs to the number used for the whole file.
  const auto number_of = [this](std::uint32_t xref) {
    return xref == RecordChunk::kNone ? kNoLink : numbers_[xref];
  };
  std::string& text = tree_.text;
  std::uint64_t start = 0;
  // text_end counts from the start of the run's text: ends of 30 and 70 append bytes 0 to 30, then
  // 30 to 70. The offsets within a block need no shift.
  for (const RecordChunk::Individual& individual : chunk.individuals) {
    text.append(chunk.text, start, individual.text_end - start);
    start = individual.text_end;
    tree_.text_starts.push_back(text.size());
    tree_.name_offsets.push_back(individual.name_offset);
    tree_.birth_offsets.push_back(individual.birth_offset);
    // Placeholders that keep the columns of equal length until Finish sets the parents.
    tree_.fathers.push_back(kNoIndividual);
    tree_.mothers.push_back(kNoIndividual);
    tree_.sexes.push_back(individual.sex);
    birth_families_.push_back(number_of(individual.birth_family));
    family_links_.push_back(individual.family_link);
  }
  for (const RecordChunk::Family& family : chunk.families) {
    families_.push_back({number_of(family.husband), number_of(family.wife)});
  }
  for (const RecordChunk::ChildLink& link : chunk.children) {
    // Without the kNone test of number_of: link.child must be a position in the run's xrefs.
    children_.push_back(
        {first_family + link.family, numbers_[link.child], link.natural, link.line});
  }
  AddWarnings(chunk, warned, chunk.warnings_before_last_check);
  const auto kept = [&chunk](std::size_t from, std::size_t to) {
    to = std::min(to, chunk.warnings.size());
    return std::vector<RecordChunk::Warning>(chunk.warnings.begin() + std::min(from, to),
                                             chunk.warnings.begin() + to);
  };
  // Held back because the next run's first warnings may have to come before them; the last run has
  // no successor and tells them at once.
  unfinished_bytes_ = kept(chunk.warnings_before_last_check, chunk.warnings_before_last_record);
  last_record_ = kept(chunk.warnings_before_last_record, chunk.warnings.size());
  if (last) {
    AddWarnings(unfinished_bytes_);
    if (cut_short) tree_.warnings.Add(GedcomWarningKind::kCutShort, *cut_short);
    AddWarnings(last_record_);
    unfinished_bytes_.clear();
    last_record_.clear();
  }
  // Beyond what the tree keeps of them: counted, and the first line of a kind.
  GedcomWarnings& warnings = tree_.warnings;
  for (std::size_t kind = 0; kind < kGedcomWarningKinds; ++kind) {
    if (chunk.unkept_amounts[kind] == 0) continue;
    // Must come before the count is raised, as a count of 0 is what shows that the kind has no
    // first line yet.
    if (warnings.counts[kind] == 0) warnings.first_lines[kind] = chunk.unkept_first_lines[kind];
    warnings.counts[kind] += chunk.unkept_amounts[kind];
  }
  warnings.not_kept += chunk.warnings_met - chunk.warnings.size();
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
  tree_.families = families_.size();
  // One warning per link, so three links to the same absent record give three. A link to a record
  // of the wrong kind gives none, yet Defined treats it as no link.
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
    // Any FAMC rules this fallback out, even one that gave no birth family.
    if (child == kNoLink || family_links_[child] || !link.natural) continue;
    if (listed[child]) {
      tree_.warnings.Add(GedcomWarningKind::kSeveralBirthFamilies, link.line,
                         std::string(tree_.Xref(child)));
      continue;
    }
    listed[child] = true;
    family_of[child] = link.family;
  }
  // Comes after the child links, which may still have set family_of; those left without a family
  // keep kNoIndividual.
  for (std::uint32_t child = 0; child < tree_.size(); ++child) {
    if (family_of[child] != kNoLink) SetParents(child, families_[family_of[child]]);
  }
  // The warnings added above refer to earlier lines than the last ones merged; stable, so that
  // those of one line keep their order.
  std::stable_sort(tree_.warnings.each.begin(), tree_.warnings.each.end(),
                   [](const GedcomWarning& a, const GedcomWarning& b) { return a.line < b.line; });
}

}  // namespace tallyroot
