#pragma once

#include <cstddef>
#include <cstdint>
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

}  // namespace tallyroot
