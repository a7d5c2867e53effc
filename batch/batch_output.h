#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "batch/progress_line.h"
#include "platform/files/replacing_file.h"

namespace tallyroot {

// Where the result of a count without the screen goes: the named file,
// written whole or not at all (a new file beside it takes its place at
// Close), or the stream. The name is refused with 70, as a typed report
// file is, when it reaches one of `folder`'s database files or lists by
// whatever name or link.
class BatchOutput {
 public:
  BatchOutput(const std::string& output, std::string_view folder, std::ostream& out);
  // Once a write has failed, nothing more goes in: the output's own error
  // is on its way out, and an ending written after it would only add to a
  // broken output.
  void Write(std::string_view bytes);
  // The count has ended (complete, at a loop or at an error, its ending
  // written): the file takes the named one's place, the stream is flushed;
  // raises when the bytes could not be written. After a failed write,
  // nothing is put in place and nothing more is raised.
  void Close();
  // A signal ends the count: the named file stays as it was, with nothing
  // left beside it; the stream gets what was written, as far as it takes
  // it (the signal, not a failed write, is what the program ends by).
  void Abandon() noexcept;
  // Whether the bytes go to the terminal, where the progress line is too
  // and must be cleared before them.
  bool OnTerminal() const { return on_terminal_; }

 private:
  std::ostream& out_;
  bool on_terminal_ = false;
  std::unique_ptr<ReplacingFile> file_;
  bool failed_ = false;
};

// Runs `count`, which writes into `output`, and ends the output as the count
// ends: put in place once it has ended, after a run-time error too (the form
// has written its ending with the error), abandoned on a signal.
void CountInto(BatchOutput& output, const std::function<void()>& count);

// Takes the output of a count without the screen, a piece at a time.
using BatchWrite = std::function<void(std::string_view)>;

// Writes to `output`, clearing the progress line first where standard
// output may be the same terminal as the progress line.
BatchWrite WriteClearingProgress(BatchOutput& output, ProgressLine& progress);

}  // namespace tallyroot
