/*
 * Answers each call by reading again through the caller's record buffers, so a later call may
 * overwrite what they held.
 */
#include "pedigree/record_pedigree_source.h"

#include "database/readers.h"

namespace tallyroot {

char RecordPedigreeSource::Sex(std::int32_t rin) {
  ReadIndividual(folder_, rin, individual_);
  return static_cast<char>(individual_.sex);
}

Parents RecordPedigreeSource::ParentsOf(std::int32_t rin) {
  return Widened(ReadParents(folder_, rin, highest_rin_, individual_, marriage_));
}

}  // namespace tallyroot
