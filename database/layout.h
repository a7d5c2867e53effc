#pragma once

#include <cstddef>

namespace tallyroot {

// Bytes 1-10 of record 1 of INDIV2.DAT hold the highest RIN as decimal text.
inline constexpr std::size_t kHighestRinOffset = 1;
inline constexpr std::size_t kHighestRinLength = 10;

// A NAME2.DAT node: LeftLink, 17 bytes of text ended by a zero byte (which
// may lie in RightLink), RightLink.
inline constexpr std::size_t kLeftLinkOffset = 0;
inline constexpr std::size_t kNodeTextOffset = 2;
inline constexpr std::size_t kNodeTextLength = 17;
inline constexpr std::size_t kRightLinkOffset = 19;

}  // namespace tallyroot
