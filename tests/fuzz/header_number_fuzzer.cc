// The header's highest RIN and every other decimal reading, on any bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "database/readers.h"
#include "dates/decimal_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tallyroot::ReadDecimal(std::string_view(reinterpret_cast<const char*>(data), size));
  tallyroot::HighestRinFromHeader(std::span<const std::uint8_t>(data, size));
  return 0;
}
