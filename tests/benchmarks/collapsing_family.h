#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"

namespace tallyroot {

inline constexpr int kIndividuals = 32767;

// A file of 32767 individuals whose ancestry collapses completely: RIN 1's
// parents are RINs 2 and 3, and both members of every couple are children
// of the next couple, up to `couples` couples. Generation n therefore holds
// 2^(n-1) lines of descent but two different individuals, and the walk
// lists 2^(couples + 1) - 2 entries in all. The last couple's parents'
// marriage names no one, so that every entry costs the two reads, as the
// bare reads do.
inline std::string CollapsingDatabase(int couples) {
  std::string description = "individual 1\n  parents 1\nmarriage 1 2 3\n";
  for (int couple = 1; couple <= couples; ++couple) {
    const int husband = 2 * couple;
    const int parents = couple + 1;
    for (const int rin : {husband, husband + 1}) {
      description += "individual " + std::to_string(rin) + "\n  surname Walker\n  parents " +
                     std::to_string(parents) + "\n";
    }
    const bool last = couple == couples;
    description +=
        "marriage " + std::to_string(parents) + " " +
        (last ? "0 0" : std::to_string(husband + 2) + " " + std::to_string(husband + 3)) + "\n";
  }
  for (int rin = 2 * couples + 2; rin <= kIndividuals; ++rin) {
    description += "individual " + std::to_string(rin) + "\n";
  }
  return description;
}

inline std::int64_t Entries(int couples) { return (std::int64_t{1} << (couples + 1)) - 2; }

// One database per size, built once.
inline const testing::TempFolder& Database(int couples) {
  static std::map<int, std::unique_ptr<testing::TempFolder>> folders;
  auto& folder = folders[couples];
  if (!folder) {
    folder = std::make_unique<testing::TempFolder>();
    folder->Build(CollapsingDatabase(couples));
  }
  return *folder;
}

}  // namespace tallyroot
