#pragma once

#include <cstdint>

namespace tallyroot {

// A key press as one number: the character code of an ordinary key, the scan
// code times 256 for an extended key, 0 for none.
using KeyCode = std::int16_t;

inline constexpr KeyCode kKeyNone = 0;
inline constexpr KeyCode kKeyCtrlC = 3;
inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyTab = 9;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyCtrlQ = 17;
inline constexpr KeyCode kKeyCtrlY = 25;
inline constexpr KeyCode kKeyEsc = 27;
inline constexpr KeyCode kKeyShiftTab = 0x0F00;
inline constexpr KeyCode kKeyF1 = 0x3B00;
inline constexpr KeyCode kKeyF2 = 0x3C00;
inline constexpr KeyCode kKeyHome = 0x4700;
inline constexpr KeyCode kKeyUp = 0x4800;
inline constexpr KeyCode kKeyLeft = 0x4B00;
inline constexpr KeyCode kKeyRight = 0x4D00;
inline constexpr KeyCode kKeyEnd = 0x4F00;
inline constexpr KeyCode kKeyDown = 0x5000;
inline constexpr KeyCode kKeyIns = 0x5200;
inline constexpr KeyCode kKeyDel = 0x5300;
inline constexpr KeyCode kKeyCtrlLeft = 0x7300;
inline constexpr KeyCode kKeyCtrlRight = 0x7400;
inline constexpr KeyCode kKeyCtrlEnd = 0x7500;

}  // namespace tallyroot
