#include "gedcom/read_ahead_lines.h"

#include <algorithm>

namespace tallyroot {

namespace {

// Few enough batches, of one buffer each, that memory stays small.
constexpr std::size_t kBatches = 8;
constexpr std::uint32_t kCutLong = 1U << 29;
constexpr std::uint32_t kEnded = 1U << 30;
constexpr std::uint32_t kAscii = 1U << 31;
constexpr std::uint32_t kSizeBits = kCutLong - 1;

}  // namespace

ReadAheadLines::ReadAheadLines(ByteStream& source) : lines_(source) {
  // The first batch on the caller's thread, its lines left in the line
  // reader's buffer: a small file needs no other batch and no thread.
  current_ = std::make_unique<Batch>();
  if (!Fill(*current_)) {
    produced_all_ = true;
    return;
  }
  current_->buffer = lines_.NewBuffer();
  lines_.SwapBuffer(current_->buffer);
  for (std::size_t i = 1; i < kBatches; ++i) {
    free_.push_back(std::make_unique<Batch>());
    free_.back()->buffer = lines_.NewBuffer();
  }
  producer_ = std::thread([this] { Produce(); });
}

ReadAheadLines::~ReadAheadLines() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (producer_.joinable()) producer_.join();
}

void ReadAheadLines::Add(Batch& batch, const RawLine& line) {
  if (batch.lines.empty()) batch.first_number = line.number;
  const char* bytes = line.bytes.data();
  // A line cut short may be kept in the line reader's own string, which the
  // next line overwrites.
  if (line.cut_long) bytes = batch.kept_apart.emplace_back(line.bytes).data();
  const auto size = static_cast<std::uint32_t>(line.bytes.size());
  batch.lines.push_back({bytes, size | (line.cut_long ? kCutLong : 0) | (line.ended ? kEnded : 0) |
                                    (line.ascii ? kAscii : 0)});
}

bool ReadAheadLines::Fill(Batch& batch) {
  batch.lines.clear();
  batch.kept_apart.clear();
  RawLine line;
  bool more = true;
  for (;;) {
    if (lines_.NextWhole(line)) {
      Add(batch, line);
      continue;
    }
    // The buffer is used up: it goes with the batch.
    if (!batch.lines.empty()) break;
    if (!lines_.Next(line)) {
      more = false;
      break;
    }
    Add(batch, line);
  }
  return more;
}

void ReadAheadLines::Produce() {
  for (;;) {
    std::unique_ptr<Batch> batch;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !free_.empty(); });
      if (stopping_) return;
      batch = std::move(free_.back());
      free_.pop_back();
    }
    bool more = false;
    std::exception_ptr failure;
    try {
      more = Fill(*batch);
      lines_.SwapBuffer(batch->buffer);
    } catch (...) {
      failure = std::current_exception();
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      full_.push_back(std::move(batch));
      failure_ = failure;
      produced_all_ = !more;
    }
    changed_.notify_all();
    if (!more) return;
  }
}

bool ReadAheadLines::Next(RawLine& line) {
  while (next_ == current_->lines.size()) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !full_.empty() || produced_all_; });
    if (full_.empty()) {
      if (failure_) std::rethrow_exception(failure_);
      return false;
    }
    free_.push_back(std::move(current_));
    current_ = std::move(full_.front());
    full_.erase(full_.begin());
    next_ = 0;
    lock.unlock();
    changed_.notify_all();
  }
  const Entry entry = current_->lines[next_];
  line.bytes = std::string_view(entry.bytes, entry.size_and_flags & kSizeBits);
  line.number = current_->first_number + next_;
  line.cut_long = (entry.size_and_flags & kCutLong) != 0;
  line.ended = (entry.size_and_flags & kEnded) != 0;
  line.ascii = (entry.size_and_flags & kAscii) != 0;
  ++next_;
  return true;
}

}  // namespace tallyroot
