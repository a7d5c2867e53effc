/*
 * Lays out records as their stored bytes by writing the fields one after another, so the order of
 * the calls is the file format, and moving, adding or dropping one shifts all that follow.
 */
#include "tools/record_bytes.h"

#include "database/bytes.h"

namespace tallyroot {

std::array<std::uint8_t, kIndividualRecordLength> IndividualBytes(const IndividualRecord& record) {
  std::array<std::uint8_t, kIndividualRecordLength> bytes{};
  FieldWriter out(bytes.data());
  out.Word(record.surname_node);
  out.Word(record.given1_node);
  out.Word(record.given2_node);
  out.Word(record.given3_node);
  out.Word(record.title_node);
  out.Byte(record.sex);
  out.Bytes(record.birth_date);
  out.Words(record.birth_place_nodes);
  out.Bytes(record.christening_date);
  out.Words(record.christening_place_nodes);
  out.Bytes(record.death_date);
  out.Words(record.death_place_nodes);
  out.Bytes(record.burial_date);
  out.Words(record.burial_place_nodes);
  // Five words and the sex byte take 11 bytes, and four events of a 4-byte date and four 2-byte
  // places take 12 each: 11 + 48 = 59, the number in this field's name.
  out.Bytes(record.carried_59);
  out.Word(record.carried_62);
  out.Bytes(record.carried_64);
  out.Word(record.carried_67);
  out.Bytes(record.carried_69);
  out.Word(record.carried_72);
  out.Word(record.carried_74);
  out.Word(record.carried_76);
  out.Word(record.parents_marriage);
  out.Bytes(record.carried_80);
  out.Word(record.carried_90);
  return bytes;
}

std::array<std::uint8_t, kMarriageRecordLength> MarriageBytes(const MarriageRecord& record) {
  std::array<std::uint8_t, kMarriageRecordLength> bytes{};
  FieldWriter out(bytes.data());
  out.Word(record.spouse1_rin);
  out.Word(record.spouse2_rin);
  out.Word(record.carried_4);
  // Three words come before this field, which puts it at offset 6, again as its name says.
  out.Bytes(record.carried_6);
  out.Words(record.carried_10);
  out.Bytes(record.carried_18);
  out.Words(record.carried_21);
  out.Byte(record.carried_27);
  return bytes;
}

}  // namespace tallyroot
