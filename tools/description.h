#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/records.h"

namespace tallyroot {

// The name and place fields of an individual, in record order: surname,
// three given names, title, then four places each of birth, christening,
// death and burial.
inline constexpr std::size_t kTextFieldCount = 21;
inline constexpr std::size_t kSurnameSlot = 0;
inline constexpr std::size_t kFirstGivenSlot = 1;
inline constexpr std::size_t kTitleSlot = 4;
inline constexpr std::size_t kFirstPlaceSlot = 5;

struct DescribedIndividual {
  IndividualRecord record;
  // The texts of the name and place fields (empty: node 0), turned into
  // node numbers once the dictionary is built.
  std::array<std::string, kTextFieldCount> texts;
};

// A change made to a built file: `bytes` written at `position`, or, for a
// truncation, the file cut or zero-extended to `position` bytes.
struct FileChange {
  std::string file;
  std::uint64_t position = 0;
  std::optional<std::string> bytes;
};

struct Description {
  std::map<std::int32_t, DescribedIndividual> individuals;
  std::map<std::int32_t, MarriageRecord> marriages;
  // Every text used, in code page 437, distinct in capitals, first spelling.
  std::vector<std::string> texts;
  // Bytes 1-10 of the header, when given.
  std::optional<std::string> header;
  std::vector<FileChange> changes;
};

// Reads the description format of tools/database_builder.h. Throws
// std::invalid_argument naming the line of a fault.
Description ParseDescription(std::string_view text);

}  // namespace tallyroot
