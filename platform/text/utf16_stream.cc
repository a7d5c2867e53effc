#include "platform/text/utf16_stream.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

namespace {

// What iconv_open gives when it cannot convert: (iconv_t)-1, told apart as a number.
bool Failed(iconv_t conversion) { return reinterpret_cast<std::intptr_t>(conversion) == -1; }

constexpr std::size_t kInputChunk = 1 << 16;
constexpr char kNoCharacter = '\xFF';
// Four bytes is the longest UTF-8 character.
constexpr std::size_t kLongestCharacter = 4;

class Utf16Stream final : public ByteStream {
 public:
  Utf16Stream(std::unique_ptr<ByteStream> source, bool big_endian)
      : source_(std::move(source)),
        convert_(iconv_open("UTF-8", big_endian ? "UTF-16BE" : "UTF-16LE")),
        input_(kInputChunk) {
    if (Failed(convert_)) {
      RaiseError(kPathFileAccessError, {}, "no UTF-16 conversion on this system");
    }
  }
  ~Utf16Stream() override { iconv_close(convert_); }
  Utf16Stream(const Utf16Stream&) = delete;
  Utf16Stream& operator=(const Utf16Stream&) = delete;

  std::size_t Read(char* buffer, std::size_t size) override {
    char* out = buffer;
    std::size_t room = size;
    while (room >= kLongestCharacter) {
      if (start_ == end_ || (incomplete_ && !at_end_)) {
        if (!Refill()) break;
      }
      if (start_ == end_) break;
      char* in = input_.data() + start_;
      std::size_t left = end_ - start_;
      const std::size_t done = iconv(convert_, &in, &left, &out, &room);
      start_ = end_ - left;
      incomplete_ = false;
      if (done != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) break;
      if (errno == EINVAL && !at_end_) {
        incomplete_ = true;
        continue;
      }
      // A lone surrogate, or the odd byte the file ends with.
      *out++ = kNoCharacter;
      --room;
      start_ = std::min(end_, start_ + 2);
    }
    return static_cast<std::size_t>(out - buffer);
  }

 private:
  // Moves what is left to the front and reads more; false when nothing more
  // is to be had and nothing is left.
  bool Refill() {
    std::memmove(input_.data(), input_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
    if (!at_end_) {
      const std::size_t got = source_->Read(input_.data() + end_, input_.size() - end_);
      if (got == 0) at_end_ = true;
      end_ += got;
    }
    incomplete_ = false;
    return end_ > 0;
  }

  std::unique_ptr<ByteStream> source_;
  iconv_t convert_;
  std::vector<char> input_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  bool incomplete_ = false;
};

}  // namespace

std::unique_ptr<ByteStream> Utf8FromUtf16(std::unique_ptr<ByteStream> source, bool big_endian) {
  return std::make_unique<Utf16Stream>(std::move(source), big_endian);
}

}  // namespace tallyroot
