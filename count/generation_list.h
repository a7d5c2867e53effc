#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/text_console.h"
#include "platform/files/text_file.h"

namespace tallyroot {

// Every list of a walk matches this mask, so one deletion removes them all.
inline constexpr std::string_view kGenerationListMask = "TR0*.LST";

// The name of list `number` in `folder`: TR01.LST, ..., TR09.LST, TR010.LST, ...
std::string GenerationListName(std::string_view folder, int number);

// Writes one entry: the RIN's printed number and a line end (" 1234 " CR LF).
void WriteListEntry(FileChannel& list, std::int16_t rin);

// Reads the next entry into `rin`; false at the end of the list.
bool ReadListEntry(TextFileReader& list, std::int32_t& rin);

}  // namespace tallyroot
