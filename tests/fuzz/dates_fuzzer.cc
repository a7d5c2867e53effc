// Date decoding of any four bytes and encoding of any typed text; an encoded
// date never carries a second year and always decodes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dates/decode_date.h"
#include "dates/encode_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyroot;
  if (size >= 4) DecodeDate(PackedDate{data[0], data[1], data[2], data[3]});
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!text.empty()) {
    const PackedDate encoded = EncodeDate(text);
    if (encoded[3] != 0) std::abort();
    DecodeDate(encoded);
  }
  return 0;
}
