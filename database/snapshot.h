#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/records.h"

namespace tallyroot {

// The three database files of a folder, each read once as it stood at one
// moment, as far as a record number can reach, for work that visits every individual: records are
// then taken from memory, by the same layouts and rules as the readers (a record past the end reads
// as zero bytes, a record number below 1 raises 63).
class DatabaseSnapshot {
 public:
  // Reads INDIV2.DAT, MARR2.DAT and NAME2.DAT of `folder` up to the highest
  // record a record number can reach. A file that keeps changing while it
  // is read, or that is not a regular file, raises 75; opening raises as
  // every database open does (76 for a missing folder, a missing file is
  // created empty); a signal noted meanwhile unwinds as Interruption.
  explicit DatabaseSnapshot(std::string_view folder);

  // The highest valid RIN from the header, by the rule of ReadHighestRin.
  std::int32_t highest_rin() const { return highest_rin_; }
  IndividualRecord Individual(std::int32_t rin) const;
  MarriageRecord Marriage(std::int16_t number) const;
  // The text of name node `node`, by the rule of ReadNameText.
  std::string NameText(std::int16_t node) const;

 private:
  std::vector<std::uint8_t> individuals_;
  std::vector<std::uint8_t> marriages_;
  std::vector<std::uint8_t> names_;
  std::int32_t highest_rin_ = 0;
};

}  // namespace tallyroot
