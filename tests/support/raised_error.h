#pragma once

#include <functional>

#include "platform/run_time_error.h"

namespace tallyroot::testing {

// The number of the run-time error that `action` raises, 0 when none.
inline int RaisedError(const std::function<void()>& action) {
  try {
    action();
  } catch (const RunTimeError& error) {
    return error.number;
  }
  return 0;
}

}  // namespace tallyroot::testing
