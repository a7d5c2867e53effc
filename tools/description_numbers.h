#pragma once

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallyroot {

// The whole of `text` as a number in `base` from `first` to `last`; throws
// std::invalid_argument saying what was expected.
template <typename Number>
Number ParseNumber(std::string_view text, Number first, Number last, std::string_view what,
                   int base = 10) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < first ||
      value > last) {
    throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + "\" is not " +
                                std::to_string(first) + " to " + std::to_string(last));
  }
  return value;
}

// A byte written as exactly two hexadecimal digits.
inline std::uint8_t HexByte(std::string_view text) {
  if (text.size() != 2) throw std::invalid_argument("\"" + std::string(text) + "\" is not a byte");
  return static_cast<std::uint8_t>(ParseNumber<unsigned>(text, 0, 255, "byte", 16));
}

}  // namespace tallyroot
