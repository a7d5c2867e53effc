#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "batch/row_fields.h"
#include "gedcom/gedcom_tree.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot {

// What the outputs show of one individual, in UTF-8.
struct PersonEntry {
  std::string given;  // the first given name
  std::string surname;
  std::string name;       // "Surname, Given" as the report joins the names
  std::string birth;      // the birth date as the source writes it
  std::string key;        // "12" or "@I12@", as the outputs write the key
  std::string key_label;  // "RIN 12" or "ID @I12@": who it is, after the name
};

// Who the people of a count are, whichever source holds them: each person's
// key as the outputs write it, names and birth, and their parents for the
// fan. The outputs know nothing else of the source.
class PersonDirectory {
 public:
  virtual ~PersonDirectory() = default;
  // The column that names a person: rin for a Stemhold database, id for a
  // GEDCOM file.
  virtual Column KeyColumn() const = 0;
  virtual std::string Key(std::int32_t person) const = 0;
  virtual PersonEntry Entry(std::int32_t person) = 0;
  virtual PedigreeSource& Parents() = 0;
};

// The people of the Stemhold database in `folder`, read record by record.
std::unique_ptr<PersonDirectory> StemholdDirectory(std::string_view folder,
                                                   std::int32_t highest_rin);

// The people of a GEDCOM tree, person i + 1 being the tree's individual i.
std::unique_ptr<PersonDirectory> GedcomDirectory(const GedcomTree& tree);

}  // namespace tallyroot
