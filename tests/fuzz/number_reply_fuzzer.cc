// The number entry's parser on any typed reply.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tallyroot::ParseNumberReply(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
