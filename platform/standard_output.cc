#include "platform/standard_output.h"

#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/host_error.h"
#include "platform/interruption.h"

namespace tallyroot {

namespace {

constexpr char kName[] = "standard output";
// As much as a pipe takes at once: a reader downstream sees the output in
// good time, and a long output costs few writes.
constexpr std::size_t kWriteBytes = 64 * 1024;

}  // namespace

// The stream passes what the buffer raises on, instead of only marking
// itself bad.
StandardOutput::StandardOutput() : std::ostream(nullptr) {
  rdbuf(&buffer_);
  exceptions(badbit);
}

std::streamsize StandardOutput::Buffer::xsputn(const char* bytes, std::streamsize count) {
  pending_.append(bytes, static_cast<std::size_t>(count));
  if (pending_.size() >= kWriteBytes) WriteOut();
  return count;
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type code) {
  if (traits_type::eq_int_type(code, traits_type::eof())) return traits_type::not_eof(code);
  pending_ += traits_type::to_char_type(code);
  if (pending_.size() >= kWriteBytes) WriteOut();
  return code;
}

int StandardOutput::Buffer::sync() {
  WriteOut();
  return 0;
}

void StandardOutput::Buffer::WriteOut() {
  std::string bytes;
  bytes.swap(pending_);
  if (failed_ || WriteAll(STDOUT_FILENO, bytes)) return;
  failed_ = true;
  // A reader that took nothing once a signal was noted: the signal ends the
  // program.
  if (errno == EINTR) ThrowIfInterrupted();
  if (errno == EPIPE) RaiseBrokenPipe(kName);
  RaiseHostError(kName);
}

}  // namespace tallyroot
