#pragma once

#include <string>

namespace tallyroot {

// PC scan codes of the extended keys, as the terminal back ends report them.
inline constexpr int kScanCtrlTwo = 0x03;
inline constexpr int kScanShiftTab = 0x0F;
inline constexpr int kScanF1 = 0x3B;
inline constexpr int kScanHome = 0x47;
inline constexpr int kScanUp = 0x48;
inline constexpr int kScanPageUp = 0x49;
inline constexpr int kScanLeft = 0x4B;
inline constexpr int kScanCentre = 0x4C;
inline constexpr int kScanRight = 0x4D;
inline constexpr int kScanEnd = 0x4F;
inline constexpr int kScanDown = 0x50;
inline constexpr int kScanPageDown = 0x51;
inline constexpr int kScanIns = 0x52;
inline constexpr int kScanDel = 0x53;
inline constexpr int kScanCtrlLeft = 0x73;
inline constexpr int kScanCtrlRight = 0x74;
inline constexpr int kScanCtrlEnd = 0x75;
inline constexpr int kScanCtrlPageDown = 0x76;
inline constexpr int kScanCtrlHome = 0x77;
inline constexpr int kScanCtrlPageUp = 0x84;
inline constexpr int kScanCtrlUp = 0x8D;
inline constexpr int kScanCtrlDown = 0x91;
inline constexpr int kScanCtrlIns = 0x92;
inline constexpr int kScanCtrlDel = 0x93;

// The key text of an extended key: a zero byte, then the scan code.
inline std::string ExtendedKeyText(int scan_code) {
  return std::string{'\0', static_cast<char>(scan_code)};
}

}  // namespace tallyroot
