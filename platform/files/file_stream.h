#pragma once

#include <memory>
#include <string>

#include "platform/byte_stream.h"

namespace tallyroot {

// The bytes of the file at `host_path`, read in order with plain reads (the
// file may be far larger than memory). Raises the run-time error of a file
// that cannot be opened or read (53 not found, 70 permission denied, ...),
// naming it.
std::unique_ptr<ByteStream> OpenFileStream(const std::string& host_path);

}  // namespace tallyroot
