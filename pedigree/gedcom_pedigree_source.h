#pragma once

#include <cstdint>

#include "gedcom/gedcom_tree.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot {

// Individuals of a GEDCOM file already read into a tree. The engine's person
// number of the tree's individual i is i + 1 (0 stands for no one). The tree
// is only read, so one tree can serve a source on every core.
class GedcomPedigreeSource final : public PedigreeSource {
 public:
  explicit GedcomPedigreeSource(const GedcomTree& tree) : tree_(tree) {}
  // 'M', 'F' or 'U', as the tree holds it; 'U' for a number not in the file.
  char Sex(std::int32_t person) override;
  // {father, mother} as the tree resolved them, so that telling them apart
  // by Sex keeps them where they are.
  Parents ParentsOf(std::int32_t person) override;

 private:
  const GedcomTree& tree_;
};

// The engine's person number of the tree's individual `individual`, and back.
inline std::int32_t GedcomPerson(std::uint32_t individual) {
  return static_cast<std::int32_t>(individual + 1);
}
inline std::uint32_t GedcomIndividual(std::int32_t person) {
  return static_cast<std::uint32_t>(person - 1);
}

}  // namespace tallyroot
