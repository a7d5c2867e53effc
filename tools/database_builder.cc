/*
 * Builds a database's three files from a description. The text is parsed into records, names and
 * file changes, and a dictionary is built from the names; each file is then put together in memory
 * and written out. Individuals refer to names by node number, so the dictionary has to exist
 * before their file is made. Raw writes and truncations come last, on the finished files.
 */
#include "tools/database_builder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "database/file_names.h"
#include "database/layout.h"
#include "database/records.h"
#include "dates/upper_case.h"
#include "tools/description.h"
#include "tools/name_tree.h"
#include "tools/record_bytes.h"

namespace tallyroot {
namespace {

// The node fields of a record, in the order of DescribedIndividual::texts.
std::array<std::int16_t*, kTextFieldCount> NodeFields(IndividualRecord& record) {
  // The pointers lead into the caller's record, which must outlive them. Each slot needs one,
  // since IndividualFile writes through all kTextFieldCount of them.
  std::array<std::int16_t*, kTextFieldCount> fields{};
  fields[kSurnameSlot] = &record.surname_node;
  fields[kFirstGivenSlot] = &record.given1_node;
  fields[kFirstGivenSlot + 1] = &record.given2_node;
  fields[kFirstGivenSlot + 2] = &record.given3_node;
  fields[kTitleSlot] = &record.title_node;
  std::size_t next = kFirstPlaceSlot;
  for (auto* places : {&record.birth_place_nodes, &record.christening_place_nodes,
                       &record.death_place_nodes, &record.burial_place_nodes}) {
    for (std::int16_t& place : *places) fields[next++] = &place;
  }
  return fields;
}

template <std::size_t length>
void Append(std::string& file, const std::array<std::uint8_t, length>& record) {
  file.append(record.begin(), record.end());
}

// Record 1 is the header: bytes 1-10 hold the given text, zero-padded, or
// else the highest RIN right-aligned in ten characters.
std::string IndividualFile(const Description& description, const NameDictionary& dictionary) {
  const std::int32_t highest =
      description.individuals.empty() ? 0 : description.individuals.rbegin()->first;
  std::string header_text = description.header.value_or(std::to_string(highest));
  // For a highest RIN of 3, nine blanks go before the digit. A given header is not padded here:
  // its zeros come from the record it is copied into.
  if (!description.header) header_text.insert(0, kHighestRinLength - header_text.size(), ' ');
  std::string file(kIndividualRecordLength, '\0');
  std::copy(header_text.begin(), header_text.end(), file.begin() + kHighestRinOffset);

  const IndividualRecord empty;
  // Each RIN up to the highest gets a record, so that its position follows from its number: with 1
  // and 3 described, the file holds the header, 1, an empty 2 and 3.
  for (std::int32_t rin = 1; rin <= highest; ++rin) {
    const auto found = description.individuals.find(rin);
    if (found == description.individuals.end()) {
      Append(file, IndividualBytes(empty));
      continue;
    }
    IndividualRecord record = found->second.record;
    const auto fields = NodeFields(record);
    for (std::size_t k = 0; k < kTextFieldCount; ++k) {
      // An empty text becomes node 0. Others are looked up in capitals, so Leeds and leeds share a
      // node; at() throws if the dictionary lacks the text.
      const std::string& text = found->second.texts[k];
      *fields[k] = text.empty() ? 0 : dictionary.node_of_capitals.at(UpperCase(text));
    }
    Append(file, IndividualBytes(record));
  }
  return file;
}

// Marriage n is record n + 1; record 1 and the numbers not described are
// zero records.
std::string MarriageFile(const Description& description) {
  const std::int32_t highest =
      description.marriages.empty() ? 0 : description.marriages.rbegin()->first;
  std::string file;
  const MarriageRecord empty;
  // Starting at 0 produces record 1, so even a description without marriages gives one zero
  // record.
  for (std::int32_t number = 0; number <= highest; ++number) {
    const auto found = description.marriages.find(number);
    Append(file, MarriageBytes(found == description.marriages.end() ? empty : found->second));
  }
  return file;
}

std::string NameFile(const NameDictionary& dictionary) {
  std::string file;
  for (const auto& node : dictionary.nodes) Append(file, node);
  return file;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last bytes, so the check after it also catches a write that fails only
  // then.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes written at an offset (the file zero-extended to reach it), or the
// file cut or zero-extended to a length.
void ApplyChange(const std::filesystem::path& folder, const FileChange& change) {
  const std::filesystem::path path = folder / change.file;
  std::string bytes = ReadFile(path);
  const auto position = static_cast<std::size_t>(change.position);
  if (!change.bytes) {
    bytes.resize(position, '\0');
  } else {
    // The file grows only when the bytes reach past its end: two bytes at 56 in a 28-byte file
    // make it 58 long, with zeros from 28 to 55.
    if (bytes.size() < position + change.bytes->size()) {
      bytes.resize(position + change.bytes->size(), '\0');
    }
    std::copy(change.bytes->begin(), change.bytes->end(), bytes.begin() + position);
  }
  WriteFile(path, bytes);
}

}  // namespace

void BuildDatabase(std::string_view description_text, const std::string& host_folder) {
  // Parsing and the dictionary come first, so a fault found there throws before the folder or a
  // file is touched.
  Description description = ParseDescription(description_text);
  const NameDictionary dictionary = BuildNameDictionary(description.texts);

  const std::filesystem::path folder(host_folder);
  std::filesystem::create_directories(folder);
  WriteFile(folder / kIndividualFileName, IndividualFile(description, dictionary));
  WriteFile(folder / kMarriageFileName, MarriageFile(description));
  WriteFile(folder / kNameFileName, NameFile(dictionary));
  // Changes run in the order listed, each reading back what the one before it left on disk.
  for (const FileChange& change : description.changes) ApplyChange(folder, change);
}

}  // namespace tallyroot
