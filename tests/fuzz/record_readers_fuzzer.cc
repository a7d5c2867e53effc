// The record readers on arbitrary file contents: the input becomes INDIV2.DAT,
// MARR2.DAT and NAME2.DAT, and every record a walk or a display could ask
// for is read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/readers.h"
#include "database/records.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyroot;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) fuzzing::WriteFile(name, bytes);
  const std::string folder = fuzzing::DatabaseFolder();

  const std::int32_t highest = ReadHighestRin(folder);
  IndividualRecord individual;
  MarriageRecord marriage;
  const std::int32_t last = highest < 8 ? highest : 8;
  for (std::int32_t rin = 1; rin <= last; ++rin) {
    ReadIndividual(folder, rin, individual);
    ReadNameText(folder, individual.surname_node >= 0 && individual.surname_node < 32767
                             ? individual.surname_node
                             : std::int16_t{0});
    if (individual.parents_marriage > 0 && individual.parents_marriage < 32767) {
      ReadMarriage(folder, individual.parents_marriage, marriage);
    }
  }
  return 0;
}
