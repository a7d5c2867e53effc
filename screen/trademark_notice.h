#pragma once

#include <array>
#include <string_view>

namespace tallyroot {

// The three lines that say whose names Stemhold and STH are; the backdrop and
// the help page both show them.
inline constexpr std::array<std::string_view, 3> kTrademarkNotice = {
    "Stemhold and STH are registered trademarks of their owner.",
    "Tallyroot is an independent program that",
    "is not made, sold or endorsed by the owner of STH.",
};

}  // namespace tallyroot
