/*
 * Turns an error number into words, and a whole error into one line of text. DescribeError takes
 * the words from ErrorReason and appends the error's own details; neither keeps state between
 * calls.
 */
#include "platform/error_description.h"

#include "platform/error_numbers.h"

namespace tallyroot {

std::string ErrorReason(int number) {
  switch (number) {
    case kIllegalArgument:
      return "illegal function call";
    case kOverflow:
      return "overflow";
    case kOutOfMemory:
      return "out of memory";
    // Numbers written as digits in this switch have no constant in error_numbers.h.
    case 14:
      return "out of string space";
    case kPrinterNotAnswering:
      return "device timeout";
    case kPrinterFault:
      return "device fault";
    case kOutOfPaper:
      return "out of paper";
    case 52:
      return "bad file name or number";
    case kFileNotFound:
      return "file not found";
    case 54:
      return "bad file mode";
    case 55:
      return "file already open";
    case kDeviceIoError:
      return "device I/O error";
    case kDiskFull:
      return "disk full";
    case kInputPastEnd:
      return "input past end of file";
    case kBadRecordNumber:
      return "bad record number";
    case kBadFileName:
      return "bad file name";
    case kTooManyFiles:
      return "too many files";
    case kDeviceUnavailable:
      return "device unavailable";
    case kPermissionDenied:
      return "permission denied";
    case 71:
      return "disk not ready";
    case 72:
      return "disk-media error";
    case kPathFileAccessError:
      return "path/file access error";
    case kPathNotFound:
      return "path not found";
    // Keeps the brackets in DescribeError's line filled for an unlisted number: 99 gives "error 99
    // (run-time error)".
    default:
      return "run-time error";
  }
}

std::string DescribeError(const RunTimeError& error) {
  std::string line =
      "error " + std::to_string(error.number) + " (" + ErrorReason(error.number) + ")";
  // Path and cause are each left out with their colon when empty, so error 57 with only the cause
  // "X" reads "error 57 (device I/O error): X".
  if (!error.path.empty()) line += ": " + error.path;
  if (!error.cause.empty()) line += ": " + error.cause;
  return line;
}

}  // namespace tallyroot
