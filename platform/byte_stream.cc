/*
 * Serves bytes already in memory as a ByteStream, copying each piece out of a view that shrinks
 * from the front.
 */
#include "platform/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace tallyroot {

namespace {

class Memory final : public ByteStream {
 public:
  explicit Memory(std::string_view bytes) : rest_(bytes) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, rest_.size());
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (count > 0) std::memcpy(buffer, rest_.data(), count);
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::unique_ptr<ByteStream> MemoryStream(std::string_view bytes) {
  return std::make_unique<Memory>(bytes);
}

}  // namespace tallyroot
