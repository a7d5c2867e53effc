#include "batch/batch_output.h"

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

BatchOutput::BatchOutput(const std::string& output, std::string_view folder, std::ostream& out)
    : out_(out) {
  if (!output.empty()) file_ = OpenReportFile(folder, output);
}

void BatchOutput::Write(std::string_view bytes) {
  if (failed_) return;
  try {
    if (file_) {
      file_->file.Write(bytes);
    } else {
      out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  } catch (...) {
    failed_ = true;
    throw;
  }
}

void BatchOutput::Close() {
  if (file_) {
    file_->file.Close();
  } else if (!out_.flush()) {
    RaiseError(kDeviceIoError, "standard output");
  }
}

BatchWrite WriteClearingProgress(BatchOutput& output, ProgressLine& progress) {
  return [&output, &progress](std::string_view bytes) {
    progress.Clear();
    output.Write(bytes);
  };
}

}  // namespace tallyroot
