#pragma once

#include <memory>

#include "platform/byte_stream.h"

namespace tallyroot {

// The UTF-16 text of `source` (big- or little-endian, by `big_endian`) as
// UTF-8. A unit that starts no character (a lone surrogate, an odd byte at
// the end) comes out as the byte 0xFF, which no UTF-8 text holds, so that the
// reader of the UTF-8 finds it and counts it where it stands.
std::unique_ptr<ByteStream> Utf8FromUtf16(std::unique_ptr<ByteStream> source, bool big_endian);

}  // namespace tallyroot
