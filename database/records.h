#pragma once

#include <array>
#include <cstdint>

#include "dates/packed_date.h"

namespace tallyroot {

// Record lengths of the three database files.
inline constexpr int kIndividualRecordLength = 92;
inline constexpr int kMarriageRecordLength = 28;
inline constexpr int kNameNodeLength = 21;

// The Sex byte of an individual whose record is deleted.
inline constexpr std::uint8_t kDeletedSex = 'D';

// One record of INDIV2.DAT in memory, field for field, carried fields
// included, so that it corresponds byte for byte to the 92 bytes read.
// Names and places are NAME2.DAT node numbers, 0 meaning none.
struct IndividualRecord {
  std::int16_t surname_node = 0;                          // bytes 0-1
  std::int16_t given1_node = 0;                           // 2-3
  std::int16_t given2_node = 0;                           // 4-5
  std::int16_t given3_node = 0;                           // 6-7
  std::int16_t title_node = 0;                            // 8-9
  std::uint8_t sex = 0;                                   // 10
  PackedDate birth_date{};                                // 11-14
  std::array<std::int16_t, 4> birth_place_nodes{};        // 15-22
  PackedDate christening_date{};                          // 23-26
  std::array<std::int16_t, 4> christening_place_nodes{};  // 27-34
  PackedDate death_date{};                                // 35-38
  std::array<std::int16_t, 4> death_place_nodes{};        // 39-46
  PackedDate burial_date{};                               // 47-50
  std::array<std::int16_t, 4> burial_place_nodes{};       // 51-58
  std::array<std::uint8_t, 3> carried_59{};               // 59-61
  std::int16_t carried_62 = 0;                            // 62-63
  std::array<std::uint8_t, 3> carried_64{};               // 64-66
  std::int16_t carried_67 = 0;                            // 67-68
  std::array<std::uint8_t, 3> carried_69{};               // 69-71
  std::int16_t carried_72 = 0;                            // 72-73
  std::int16_t carried_74 = 0;                            // 74-75
  std::int16_t carried_76 = 0;                            // 76-77
  std::int16_t parents_marriage = 0;                      // 78-79
  std::array<std::uint8_t, 10> carried_80{};              // 80-89
  std::int16_t carried_90 = 0;                            // 90-91
  bool operator==(const IndividualRecord&) const = default;
};

// One record of MARR2.DAT in memory, byte for byte with the 28 bytes read.
struct MarriageRecord {
  std::int16_t spouse1_rin = 0;              // bytes 0-1
  std::int16_t spouse2_rin = 0;              // 2-3
  std::int16_t carried_4 = 0;                // 4-5
  std::array<std::uint8_t, 4> carried_6{};   // 6-9
  std::array<std::int16_t, 4> carried_10{};  // 10-17
  std::array<std::uint8_t, 3> carried_18{};  // 18-20
  std::array<std::int16_t, 3> carried_21{};  // 21-26
  std::uint8_t carried_27 = 0;               // 27
  bool operator==(const MarriageRecord&) const = default;
};

}  // namespace tallyroot
