/*
 * Gives the outputs one view of people from two kinds of source, each addressed by a person
 * number. The Stemhold side reads its record files again at each Entry and converts the names from
 * code page 437 to UTF-8, while the GEDCOM side takes them from a tree already in memory. Each
 * directory also owns the pedigree source that Parents() hands out, so that reference is good only
 * while the directory lives.
 */
#include "batch/person_directory.h"

#include "batch/batch_formats.h"
#include "count/report_header.h"
#include "database/readers.h"
#include "database/records.h"
#include "pedigree/gedcom_pedigree_source.h"
#include "pedigree/record_pedigree_source.h"
#include "platform/text/utf8_text.h"

namespace tallyroot {
namespace {

class Stemhold final : public PersonDirectory {
 public:
  Stemhold(std::string_view folder, std::int32_t highest_rin)
      : folder_(folder), source_(folder_, highest_rin, parent_, marriage_) {}

  Column KeyColumn() const override { return kPersonKey; }
  std::string Key(std::int32_t person) const override { return std::to_string(person); }
  PersonEntry Entry(std::int32_t person) override {
    // Fills individual_ first: the name nodes and the birth below are taken from it.
    ReadIndividual(folder_, person, individual_);
    PersonEntry entry;
    entry.given = Utf8FromCp437(ReadNameText(folder_, individual_.given1_node));
    entry.surname = Utf8FromCp437(ReadNameText(folder_, individual_.surname_node));
    entry.name = Utf8FromCp437(ReadJoinedNames(folder_, individual_));
    entry.birth = BirthText(individual_);
    entry.key = Key(person);
    entry.key_label = "RIN " + entry.key;
    return entry;
  }
  PedigreeSource& Parents() override { return source_; }

 private:
  std::string folder_;
  // The entries and the parents are read into buffers of their own.
  IndividualRecord individual_;
  IndividualRecord parent_;
  MarriageRecord marriage_;
  // Declared last because members are made in order of declaration: folder_, parent_ and marriage_
  // must exist before source_ is given them.
  RecordPedigreeSource source_;
};

class Gedcom final : public PersonDirectory {
 public:
  explicit Gedcom(const GedcomTree& tree) : tree_(tree), source_(tree) {}

  Column KeyColumn() const override { return kGedcomPersonKey; }
  std::string Key(std::int32_t person) const override {
    return std::string(tree_.Xref(GedcomIndividual(person)));
  }
  // The tree holds the name as "Surname, Given".
  PersonEntry Entry(std::int32_t person) override {
    const std::uint32_t individual = GedcomIndividual(person);
    PersonEntry entry;
    entry.name = tree_.Name(individual);
    entry.birth = tree_.Birth(individual);
    entry.key = Key(person);
    entry.key_label = "ID " + entry.key;
    // "Smith, John Henry" gives the surname "Smith" and the given name "John". Without a comma the
    // whole name becomes the surname and the given name stays empty.
    const std::size_t comma = entry.name.find(", ");
    entry.surname = entry.name.substr(0, comma);
    if (comma != std::string::npos) {
      const std::string given = entry.name.substr(comma + 2);
      entry.given = given.substr(0, given.find(' '));
    }
    return entry;
  }
  PedigreeSource& Parents() override { return source_; }

 private:
  // Held by reference, not copied: the tree must outlive this directory.
  const GedcomTree& tree_;
  GedcomPedigreeSource source_;
};

}  // namespace

std::unique_ptr<PersonDirectory> StemholdDirectory(std::string_view folder,
                                                   std::int32_t highest_rin) {
  return std::make_unique<Stemhold>(folder, highest_rin);
}

std::unique_ptr<PersonDirectory> GedcomDirectory(const GedcomTree& tree) {
  return std::make_unique<Gedcom>(tree);
}

}  // namespace tallyroot
