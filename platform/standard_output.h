#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace tallyroot {

// Standard output as a stream for the count without the screen. Its bytes
// are collected here and written with write(2), so that a failed write is
// known by its errno and raised at once through the stream: a reader that
// has gone (EPIPE) as RaiseBrokenPipe, anything else as the host's run-time
// error naming "standard output". A stream that raised is bad: nothing more
// may be written to it (what it still held is dropped).
class StandardOutput final : public std::ostream {
 public:
  StandardOutput();

 private:
  class Buffer final : public std::streambuf {
   protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type code) override;
    int sync() override;

   private:
    void WriteOut();

    std::string pending_;
    bool failed_ = false;
  };

  Buffer buffer_;
};

}  // namespace tallyroot
