#include "database/readers.h"

#include <algorithm>
#include <array>
#include <string>

#include "database/bytes.h"
#include "database/file_names.h"
#include "database/layout.h"
#include "database/record_number.h"
#include "dates/decimal_reading.h"
#include "platform/error_numbers.h"
#include "platform/files/record_file.h"
#include "platform/run_time_error.h"

namespace tallyroot {
namespace {

// The main flow reads this much of the start of INDIV2.DAT for the header.
constexpr std::size_t kHeaderReadLength = 21;

// Opens the file, reads one record into `buffer` and closes it again:
// nothing is kept between reads. The open comes first, so a missing file is
// created (and a missing folder reported) even when the record number is
// refused.
template <std::size_t length>
void ReadOneRecord(std::string_view folder, std::string_view name, std::int64_t record,
                   std::array<std::uint8_t, length>& buffer) {
  RecordFile file(folder, name, static_cast<int>(length));
  if (record < 1) RaiseError(kBadRecordNumber);
  file.Read(record, buffer);
}

}  // namespace

std::int32_t HighestRinFromHeader(std::span<const std::uint8_t> header_start) {
  if (header_start.size() <= kHighestRinOffset) return 0;
  const std::size_t length = std::min(kHighestRinLength, header_start.size() - kHighestRinOffset);
  const auto* first = reinterpret_cast<const char*>(header_start.data() + kHighestRinOffset);
  return ReadDecimal(std::string_view(first, length));
}

std::int32_t ReadHighestRin(std::string_view folder) {
  std::array<std::uint8_t, kHeaderReadLength> start{};
  std::size_t count = 0;
  {
    RecordFile file(folder, kIndividualFileName, kIndividualRecordLength);
    count = file.ReadStart(start);
  }
  return HighestRinFromHeader(std::span<const std::uint8_t>(start.data(), count));
}

// The RIN is a 32-bit number; its record number is summed in 64 bits so that
// the largest RIN cannot overflow (it lies past the end and reads as zeros).
void ReadIndividual(std::string_view folder, std::int32_t rin, IndividualRecord& record) {
  std::array<std::uint8_t, kIndividualRecordLength> bytes;
  ReadOneRecord(folder, kIndividualFileName, std::int64_t{rin} + 1, bytes);
  record = ParseIndividual(bytes.data());
}

void ReadMarriage(std::string_view folder, std::int16_t number, MarriageRecord& record) {
  std::array<std::uint8_t, kMarriageRecordLength> bytes;
  ReadOneRecord(folder, kMarriageFileName, ItemRecordNumber(number), bytes);
  record = ParseMarriage(bytes.data());
}

std::string ReadNameText(std::string_view folder, std::int16_t node) {
  std::array<std::uint8_t, kNameNodeLength> bytes;
  ReadOneRecord(folder, kNameFileName, ItemRecordNumber(node), bytes);
  return NodeText(bytes.data());
}

IndividualRecord ParseIndividual(const std::uint8_t* bytes) {
  FieldReader in(bytes);
  IndividualRecord record;
  in.Word(record.surname_node);
  in.Word(record.given1_node);
  in.Word(record.given2_node);
  in.Word(record.given3_node);
  in.Word(record.title_node);
  in.Byte(record.sex);
  in.Bytes(record.birth_date);
  in.Words(record.birth_place_nodes);
  in.Bytes(record.christening_date);
  in.Words(record.christening_place_nodes);
  in.Bytes(record.death_date);
  in.Words(record.death_place_nodes);
  in.Bytes(record.burial_date);
  in.Words(record.burial_place_nodes);
  in.Bytes(record.carried_59);
  in.Word(record.carried_62);
  in.Bytes(record.carried_64);
  in.Word(record.carried_67);
  in.Bytes(record.carried_69);
  in.Word(record.carried_72);
  in.Word(record.carried_74);
  in.Word(record.carried_76);
  in.Word(record.parents_marriage);
  in.Bytes(record.carried_80);
  in.Word(record.carried_90);
  return record;
}

MarriageRecord ParseMarriage(const std::uint8_t* bytes) {
  FieldReader in(bytes);
  MarriageRecord record;
  in.Word(record.spouse1_rin);
  in.Word(record.spouse2_rin);
  in.Word(record.carried_4);
  in.Bytes(record.carried_6);
  in.Words(record.carried_10);
  in.Bytes(record.carried_18);
  in.Words(record.carried_21);
  in.Byte(record.carried_27);
  return record;
}

// The terminator is looked for through the whole record, RightLink included,
// so a 17-byte text ends in RightLink's low byte; without any zero byte the
// text is empty.
std::string NodeText(const std::uint8_t* bytes) {
  const std::uint8_t* first = bytes + kNodeTextOffset;
  const std::uint8_t* end = bytes + kNameNodeLength;
  const std::uint8_t* terminator = std::find(first, end, std::uint8_t{0});
  if (terminator == end) return "";
  return std::string(first, terminator);
}

}  // namespace tallyroot
