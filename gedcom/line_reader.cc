/*
 * Hands out lines as views into one buffer, refilled as it runs out. Next tries NextWhole first
 * and goes on here when a line's end is not in the buffer yet. The bytes from start_ to end_ are
 * those still to be split, and the known positions of LF, CR and high bytes hold only until these
 * bytes move.
 */
#include "gedcom/line_reader.h"

#include <algorithm>
#include <cstring>

namespace tallyroot {

// Next refills with fewer than `longest` bytes kept, so a full kChunk fits behind them.
LineReader::LineReader(ByteStream& source, std::size_t longest)
    : source_(source),
      longest_(longest),
      buffer_(std::make_unique_for_overwrite<char[]>(kChunk + longest)),
      capacity_(kChunk + longest) {}

bool LineReader::Refill() {
  if (at_end_) return false;
  if (start_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  lf_known_ = cr_known_ = high_known_ = false;
  // Never nothing to ask for: what is kept is shorter than `longest_`.
  const std::size_t got = source_.Read(buffer_.get() + end_, std::min(kChunk, capacity_ - end_));
  if (got == 0) {
    at_end_ = true;
    return false;
  }
  end_ += got;
  return true;
}

std::unique_ptr<char[]> LineReader::NewBuffer() const {
  return std::make_unique_for_overwrite<char[]>(capacity_);
}

// The bytes not yet split are copied before the swap, so views into the old buffer stay good with
// its new owner.
void LineReader::SwapBuffer(std::unique_ptr<char[]>& buffer) {
  std::copy(buffer_.get() + start_, buffer_.get() + end_, buffer.get());
  std::swap(buffer, buffer_);
  end_ -= start_;
  start_ = 0;
  lf_known_ = cr_known_ = high_known_ = false;
}

bool LineReader::Next(RawLine& line) {
  if (NextWhole(line)) return true;
  line.cut_long = false;
  line.ended = true;
  long_line_.clear();
  bool long_line = false;  // the start of this line is already in long_line_
  std::uint64_t length = 0;
  // The line in long_line_ with `piece`, its last part, or `piece` alone.
  const auto finish = [&](std::string_view piece) {
    ++number_;
    line.number = number_;
    if (long_line) {
      Keep(piece);
      line.cut_long = length + piece.size() > longest_;
      line.bytes = long_line_;
    } else {
      line.cut_long = piece.size() > longest_;
      line.bytes = piece.substr(0, longest_);
    }
    return true;
  };
  for (;;) {
    // A CR may be the buffer's last byte: "a\r" and then "\nb" must give "a" and "b" with no empty
    // line between.
    if (after_cr_) {
      if (start_ == end_ && !Refill()) return false;
      if (buffer_[start_] == '\n') ++start_;
      after_cr_ = false;
      continue;
    }
    const std::size_t stop = start_ < end_ ? FindLineEnd() : end_;
    if (stop < end_) {
      const std::string_view piece(buffer_.get() + start_, stop - start_);
      // AsciiUpTo sees only the last piece of a long line, so such a line is never called ASCII.
      line.ascii = !long_line && AsciiUpTo(stop);
      after_cr_ = buffer_[stop] == '\r';
      start_ = stop + 1;
      return finish(piece);
    }
    // No line end in the buffer: a line too long for it is kept in part and
    // read past.
    if (end_ - start_ >= longest_) {
      const std::string_view piece(buffer_.get() + start_, end_ - start_);
      Keep(piece);
      length += piece.size();
      long_line = true;
      start_ = end_;
    }
    if (!Refill()) {
      // Nothing after the last line end is no line: "a\n" gives one.
      if (start_ == end_ && !long_line) return false;
      line.ended = false;
      line.ascii = false;
      const std::string_view piece(buffer_.get() + start_, end_ - start_);
      start_ = end_;
      return finish(piece);
    }
  }
}

void LineReader::Keep(std::string_view piece) {
  // The min keeps the subtraction from wrapping below zero; once the kept part is full, nothing is
  // added.
  long_line_.append(piece.substr(0, longest_ - std::min(longest_, long_line_.size())));
}

}  // namespace tallyroot
