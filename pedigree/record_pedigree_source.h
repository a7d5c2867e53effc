#pragma once

#include <cstdint>
#include <string_view>

#include "database/records.h"
#include "pedigree/pedigree_source.h"

namespace tallyroot {

// Individuals read from the database files in `folder` through the record
// readers into the caller's buffers, each read opening, reading and closing
// its file as the list walk does; parents above `highest_rin` are not valid.
class RecordPedigreeSource final : public PedigreeSource {
 public:
  RecordPedigreeSource(std::string_view folder, std::int32_t highest_rin,
                       IndividualRecord& individual, MarriageRecord& marriage)
      : folder_(folder), highest_rin_(highest_rin), individual_(individual), marriage_(marriage) {}
  char Sex(std::int32_t rin) override;
  Parents ParentsOf(std::int32_t rin) override;

 private:
  std::string_view folder_;
  std::int32_t highest_rin_;
  IndividualRecord& individual_;
  MarriageRecord& marriage_;
};

}  // namespace tallyroot
