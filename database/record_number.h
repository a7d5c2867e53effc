#pragma once

#include <cstdint>

namespace tallyroot {

// The record that holds marriage or node `number`: number + 1 in 16-bit
// arithmetic that wraps (32767 gives -32768), widened with its sign, so that
// 32767 and every negative number give a record below 1.
inline std::int32_t ItemRecordNumber(std::int16_t number) {
  return static_cast<std::int16_t>(number + 1);
}

}  // namespace tallyroot
