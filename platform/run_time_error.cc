#include "platform/run_time_error.h"

namespace tallyroot {

RunTimeError::RunTimeError(int error_number)
    : std::runtime_error("run-time error " + std::to_string(error_number)), number(error_number) {}

void RaiseError(int number) { throw RunTimeError(number); }

}  // namespace tallyroot
