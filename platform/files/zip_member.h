#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_stream.h"

namespace tallyroot {

// Whether `prefix`, the first bytes of a file, begin a zip archive.
bool StartsZipArchive(std::string_view prefix);

// The bytes of member `member` of the zip archive at `host_path`,
// decompressed as they are read. Null, with what is wrong in `problem`, when
// the file is no readable archive or holds no such member.
std::unique_ptr<ByteStream> OpenZipMember(const std::string& host_path, std::string_view member,
                                          std::string& problem);

}  // namespace tallyroot
