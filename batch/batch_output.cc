#include "batch/batch_output.h"

#include "count/guarded_files.h"
#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/interruption.h"
#include "platform/run_time_error.h"

namespace tallyroot {

// The name is checked by the file its links end at before anything is
// made, then again as the folder it ends in is held open, and the file as
// it is found, so a hard link to a database file or a folder swapped under
// the path cannot slip by.
BatchOutput::BatchOutput(const std::string& output, std::string_view folder, std::ostream& out)
    : out_(out) {
  if (output.empty()) {
    on_terminal_ = StandardOutputIsTerminal();
    return;
  }
  RefuseGuardedName(folder, output);
  const std::string host_path = HostPath(output);
  file_ = std::make_unique<ReplacingFile>(
      host_path, [&](const FileIdentity& found) { RefuseGuardedFile(folder, found, host_path); },
      [&](const FileIdentity& holder, const std::string& name) {
        RefuseGuardedEntry(folder, holder, name, host_path);
      });
}

void BatchOutput::Write(std::string_view bytes) {
  if (failed_) return;
  try {
    if (file_) {
      file_->Write(bytes);
    } else {
      out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  } catch (...) {
    failed_ = true;
    throw;
  }
}

void BatchOutput::Close() {
  if (failed_) {
    file_.reset();
    return;
  }
  if (file_) {
    file_->Commit();
  } else if (!out_.flush()) {
    RaiseError(kDeviceIoError, "standard output");
  }
}

void BatchOutput::Abandon() noexcept {
  file_.reset();
  if (failed_) return;
  try {
    out_.flush();
  } catch (...) {
    // A reader that has gone or a full disk changes nothing now: the signal
    // ends the program whatever standard output took.
  }
}

// A file or pipe is not the progress line's terminal, and clearing the line
// for every write to one would hide it.
BatchWrite WriteClearingProgress(BatchOutput& output, ProgressLine& progress) {
  return [&output, &progress](std::string_view bytes) {
    if (output.OnTerminal()) progress.Clear();
    output.Write(bytes);
  };
}

void CountInto(BatchOutput& output, const std::function<void()>& count) {
  try {
    count();
  } catch (const RunTimeError&) {
    output.Close();
    throw;
  } catch (const Interruption&) {
    output.Abandon();
    throw;
  }
  output.Close();
}

}  // namespace tallyroot
