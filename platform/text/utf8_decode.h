#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tallyroot {

// UTF-8, the spelling of the host's names, read one character at a time.

// The code point whose valid UTF-8 sequence (of one to four bytes) starts
// `text`, which is not empty, with the sequence's length in `length`; none,
// and a length of 1, when the first byte starts no valid sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& length);

}  // namespace tallyroot
