#pragma once

namespace tallyroot {

// The run-time error numbers that the file, printer and keyboard services
// raise, and that the error recovery tells apart.
inline constexpr int kIllegalArgument = 5;
inline constexpr int kOverflow = 6;
// std::bad_alloc, wherever the program meets it.
inline constexpr int kOutOfMemory = 7;
inline constexpr int kPrinterNotAnswering = 24;
inline constexpr int kPrinterFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;

}  // namespace tallyroot
