#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace tallyroot {

// A source of bytes read from the start to the end once, in pieces of the
// reader's choosing: a file, a member of an archive, a conversion of another
// stream, or bytes in memory.
class ByteStream {
 public:
  virtual ~ByteStream() = default;
  // Fills up to `size` bytes of `buffer`: the number filled, 0 only at the end.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// The bytes of `bytes`, which must outlive the stream.
std::unique_ptr<ByteStream> MemoryStream(std::string_view bytes);

}  // namespace tallyroot
