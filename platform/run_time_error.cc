/*
 * Builds and throws the numbered run-time error; what() gives the number alone, as in "run-time
 * error 76", without path or cause.
 */
#include "platform/run_time_error.h"

#include <utility>

namespace tallyroot {

RunTimeError::RunTimeError(int error_number, std::string host_path, std::string host_cause)
    : std::runtime_error("run-time error " + std::to_string(error_number)),
      number(error_number),
      path(std::move(host_path)),
      cause(std::move(host_cause)) {}

void RaiseError(int number, std::string path, std::string cause) {
  // Both strings are parameters held by value, so moving them on spares a copy.
  throw RunTimeError(number, std::move(path), std::move(cause));
}

}  // namespace tallyroot
