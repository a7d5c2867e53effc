#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "database/records.h"

namespace tallyroot {

// Every read opens its file (folder + "INDIV2.DAT", "MARR2.DAT" or
// "NAME2.DAT"), reads one record and closes it again; a record past the end
// of the file reads as zero bytes. Failures are run-time errors.

// The highest valid RIN from bytes 1-10 of INDIV2.DAT (0 when they hold no
// number).
std::int32_t ReadHighestRin(std::string_view folder);
// The same conversion of bytes 1-10 of what was read from the start of the
// file (what exists of them), for a scan that read record 1 itself.
std::int32_t HighestRinFromHeader(std::span<const std::uint8_t> header_start);

// Reads individual `rin` (record rin + 1). Raises 63 when rin + 1 is below 1.
void ReadIndividual(std::string_view folder, std::int32_t rin, IndividualRecord& record);
// Reads marriage `number` (record number + 1, a 16-bit sum that wraps).
// Raises 63 when that record number is below 1.
void ReadMarriage(std::string_view folder, std::int16_t number, MarriageRecord& record);
// The text of name node `node` (record node + 1, a 16-bit sum that wraps):
// bytes from offset 2 up to the first zero byte at offset 2 or later,
// running on into RightLink; empty when none is found. Raises 63 as above.
std::string ReadNameText(std::string_view folder, std::int16_t node);

// Field-by-field decoding of one record's bytes.
IndividualRecord ParseIndividual(const std::uint8_t* bytes);  // 92 bytes
MarriageRecord ParseMarriage(const std::uint8_t* bytes);      // 28 bytes
// The node text rule on one 21-byte NAME2.DAT record.
std::string NodeText(const std::uint8_t* bytes);

}  // namespace tallyroot
