#pragma once

#include <string>

#include "platform/run_time_error.h"

namespace tallyroot {

// What a run-time error number means, in a few words: "path not found" for
// 76, "disk full" for 61, "run-time error" for a number without a name.
std::string ErrorReason(int number);

// The line standard error gets for an error that ended the program, without
// the program's name: "error 76 (path not found): /home/anna/DB", with the
// path and the host's own cause where the error has them.
std::string DescribeError(const RunTimeError& error);

}  // namespace tallyroot
