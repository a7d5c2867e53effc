/*
 * Answers sex and parent queries from a tree already in memory, turning person numbers that start
 * at 1 into indexes that start at 0.
 */
#include "pedigree/gedcom_pedigree_source.h"

namespace tallyroot {
namespace {

std::int32_t PersonOrNone(std::uint32_t individual) {
  return individual == kNoIndividual ? 0 : GedcomPerson(individual);
}

}  // namespace

char GedcomPedigreeSource::Sex(std::int32_t person) {
  // Person 0 is refused before the shift, since it would wrap to the largest index.
  if (person < 1 || GedcomIndividual(person) >= tree_.size()) return 'U';
  return tree_.sexes[GedcomIndividual(person)];
}

Parents GedcomPedigreeSource::ParentsOf(std::int32_t person) {
  if (person < 1 || GedcomIndividual(person) >= tree_.size()) return {};
  const std::uint32_t individual = GedcomIndividual(person);
  return {PersonOrNone(tree_.fathers[individual]), PersonOrNone(tree_.mothers[individual])};
}

}  // namespace tallyroot
