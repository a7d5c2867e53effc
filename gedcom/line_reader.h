#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_stream.h"

namespace tallyroot {

// One line as the line reader hands it out.
struct RawLine {
  std::string_view bytes;    // without its line end; valid until the next line
  std::uint64_t number = 0;  // from 1, every CR LF, lone CR and lone LF ending one
  bool cut_long = false;     // longer than the reader keeps: the rest was skipped
  bool ended = true;         // false for a last line the file stops in
  bool ascii = false;        // every byte below 0x80: no character set can find fault
};

// Splits a stream into lines with memchr over one buffer of bounded size:
// any mix of CR LF, LF and CR line ends; a line longer than `longest` keeps
// its first `longest` bytes, the rest read past, so a line of any length
// takes bounded memory.
class LineReader {
 public:
  // What one read asks for: small enough that the few buffers a reader
  // goes round stay in the cache and stay mapped, so reading costs no new
  // pages after the first few.
  static constexpr std::size_t kChunk = std::size_t{1} << 19;
  static constexpr std::size_t kLongest = std::size_t{1} << 20;

  explicit LineReader(ByteStream& source, std::size_t longest = kLongest);

  // The next line; false at the end of the stream.
  bool Next(RawLine& line);
  // The next line if it is whole in the buffer as it stands, which is then
  // not read into; false where Next would read more of the stream.
  bool NextWhole(RawLine& line);
  // Gives the caller the buffer, and with it every line NextWhole and Next
  // have given from it, and goes on in `buffer`, which must be one this
  // reader gave (or that of another reader of the same `longest`), with the
  // start of a line not yet whole moved into it.
  void SwapBuffer(std::unique_ptr<char[]>& buffer);
  // A buffer of the size SwapBuffer takes.
  std::unique_ptr<char[]> NewBuffer() const;

 private:
  // Reads more after the data kept from `start_` on; false when the stream
  // is at its end.
  bool Refill();
  // Where the first CR or LF at or after `start_` stands, or end_.
  std::size_t FindLineEnd();
  // Whether the bytes from `start_` to `stop` are all below 0x80.
  bool AsciiUpTo(std::size_t stop);
  // Adds to long_line_ what of `piece` fits within `longest_`.
  void Keep(std::string_view piece);

  static constexpr std::size_t kAsciiBlock = 64;
  static constexpr unsigned char kFirstHigh = 0x80;

  ByteStream& source_;
  std::size_t longest_;
  std::unique_ptr<char[]> buffer_;  // not cleared first: only what is read is looked at
  std::size_t capacity_;
  std::string long_line_;  // the kept part of a line too long for the buffer
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::size_t next_lf_ = 0;  // a known LF at or after start_, or end_ when none is left
  std::size_t next_cr_ = 0;
  std::size_t next_high_ = 0;  // a known byte of 0x80 or more at or after start_, or end_
  bool high_known_ = false;
  bool lf_known_ = false;
  bool cr_known_ = false;
  bool at_end_ = false;
  bool after_cr_ = false;  // the last line ended in CR, so an LF next belongs to it
  std::uint64_t number_ = 0;
};

// What splits nearly every line, defined here so that a caller splitting a
// whole buffer of lines has it inlined.
inline std::size_t LineReader::FindLineEnd() {
  // Each of the two searches goes over the buffer once however the line ends
  // mix: a found position is kept until the line start passes it.
  const char* data = buffer_.get();
  if (!lf_known_ || next_lf_ < start_) {
    const void* lf = std::memchr(data + start_, '\n', end_ - start_);
    next_lf_ = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : end_;
    lf_known_ = true;
  }
  if (!cr_known_ || next_cr_ < start_) {
    const void* cr = std::memchr(data + start_, '\r', end_ - start_);
    next_cr_ = cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : end_;
    cr_known_ = true;
  }
  return std::min(next_lf_, next_cr_);
}

inline bool LineReader::AsciiUpTo(std::size_t stop) {
  if (!high_known_ || next_high_ < start_) {
    // Most of a file is ASCII: 64 bytes at a time, which the compiler turns
    // into vector instructions.
    const char* data = buffer_.get();
    std::size_t at = start_;
    while (at + kAsciiBlock <= end_) {
      unsigned char any = 0;
      for (std::size_t byte = 0; byte < kAsciiBlock; ++byte) {
        any |= static_cast<unsigned char>(data[at + byte]);
      }
      if (any >= kFirstHigh) break;
      at += kAsciiBlock;
    }
    while (at < end_ && static_cast<unsigned char>(data[at]) < kFirstHigh) ++at;
    next_high_ = at;
    high_known_ = true;
  }
  return stop <= next_high_;
}

inline bool LineReader::NextWhole(RawLine& line) {
  if (after_cr_) {
    if (start_ == end_) return false;
    if (buffer_[start_] == '\n') ++start_;
    after_cr_ = false;
  }
  if (start_ >= end_) return false;
  const std::size_t stop = FindLineEnd();
  if (stop == end_) return false;
  const std::string_view piece(buffer_.get() + start_, stop - start_);
  ++number_;
  line.number = number_;
  line.cut_long = piece.size() > longest_;
  line.bytes = piece.substr(0, longest_);
  line.ended = true;
  line.ascii = AsciiUpTo(stop);
  after_cr_ = buffer_[stop] == '\r';
  start_ = stop + 1;
  return true;
}

}  // namespace tallyroot
