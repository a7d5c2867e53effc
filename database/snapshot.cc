#include "database/snapshot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "database/file_names.h"
#include "database/readers.h"
#include "database/record_number.h"
#include "platform/error_numbers.h"
#include "platform/files/whole_file.h"
#include "platform/run_time_error.h"

namespace tallyroot {
namespace {

// The bytes ReadHighestRin reads from the start of INDIV2.DAT.
constexpr std::size_t kHeaderReadLength = 21;

// The bytes of the records a record number can reach: an individual's
// record is its RIN + 1, and a RIN in a parent field is at most 32767; a
// marriage's or a name node's record is its number + 1, at most 32767
// (ItemRecordNumber). Nothing past them is ever read, however long the file.
constexpr std::int64_t kHighestRecord = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kIndividualBytes = (kHighestRecord + 1) * kIndividualRecordLength;
constexpr std::int64_t kMarriageBytes = kHighestRecord * kMarriageRecordLength;
constexpr std::int64_t kNameBytes = kHighestRecord * kNameNodeLength;

// Record `record` (from 1) of a file of `length`-byte records, zero bytes
// past the end.
template <std::size_t length>
std::array<std::uint8_t, length> RecordAt(const std::vector<std::uint8_t>& file,
                                          std::int64_t record) {
  if (record < 1) RaiseError(kBadRecordNumber);
  std::array<std::uint8_t, length> bytes{};
  const auto start = static_cast<std::uint64_t>(record - 1) * length;
  if (start < file.size()) {
    const std::size_t count = std::min<std::uint64_t>(length, file.size() - start);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(start), count, bytes.begin());
  }
  return bytes;
}

}  // namespace

DatabaseSnapshot::DatabaseSnapshot(std::string_view folder)
    : individuals_(ReadRecordFilePrefix(folder, kIndividualFileName, kIndividualBytes)),
      marriages_(ReadRecordFilePrefix(folder, kMarriageFileName, kMarriageBytes)),
      names_(ReadRecordFilePrefix(folder, kNameFileName, kNameBytes)) {
  const std::size_t header = std::min(kHeaderReadLength, individuals_.size());
  highest_rin_ = HighestRinFromHeader(std::span<const std::uint8_t>(individuals_.data(), header));
}

IndividualRecord DatabaseSnapshot::Individual(std::int32_t rin) const {
  return ParseIndividual(
      RecordAt<kIndividualRecordLength>(individuals_, std::int64_t{rin} + 1).data());
}

MarriageRecord DatabaseSnapshot::Marriage(std::int16_t number) const {
  return ParseMarriage(
      RecordAt<kMarriageRecordLength>(marriages_, ItemRecordNumber(number)).data());
}

std::string DatabaseSnapshot::NameText(std::int16_t node) const {
  return NodeText(RecordAt<kNameNodeLength>(names_, ItemRecordNumber(node)).data());
}

}  // namespace tallyroot
