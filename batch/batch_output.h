#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "batch/progress_line.h"
#include "count/report.h"

namespace tallyroot {

// Where the result of a count without the screen goes: the named file,
// opened as a typed report file is (relative to `folder`'s rules), or the
// stream.
class BatchOutput {
 public:
  BatchOutput(const std::string& output, std::string_view folder, std::ostream& out);
  // Once a write has failed, nothing more goes in: the output's own error
  // is on its way out, and an ending written after it would only add to a
  // broken output.
  void Write(std::string_view bytes);
  // Closes the file, or flushes the stream; raises when the bytes could not
  // be written.
  void Close();

 private:
  std::ostream& out_;
  std::unique_ptr<FileChannel> file_;
  bool failed_ = false;
};

// Takes the output of a count without the screen, a piece at a time.
using BatchWrite = std::function<void(std::string_view)>;

// Writes to `output`, clearing the progress line first: standard output
// may be the same terminal as the progress line.
BatchWrite WriteClearingProgress(BatchOutput& output, ProgressLine& progress);

}  // namespace tallyroot
