#pragma once

#include <sstream>
#include <string>

#include "batch/batch_count.h"
#include "batch/batch_options.h"
#include "batch/progress_line.h"
#include "tests/support/test_console.h"

namespace tallyroot::testing {

// What a command-line count gave: its exit status and all it wrote.
struct QuietCount {
  int status = 0;
  std::string out;
  std::string err;
};

// A command-line count as a script without a terminal runs it: no screen,
// the progress line hidden, standard output and error kept.
inline QuietCount CountQuietly(const BatchCountOptions& options) {
  TestConsole test;
  std::ostringstream out;
  std::ostringstream err;
  ProgressLine hidden(err, false);
  QuietCount run;
  run.status = CountWithoutScreen(test.console, options, out, err, hidden);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace tallyroot::testing
