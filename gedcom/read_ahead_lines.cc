#include "gedcom/read_ahead_lines.h"

#include <algorithm>

namespace tallyroot {

namespace {

// Few enough batches, of one buffer each, that memory stays small, and
// enough that the records' workers each hold a few while the splitting
// goes on.
constexpr std::size_t kBatches = 16;
constexpr std::uint32_t kCutLong = 1U << 29;
constexpr std::uint32_t kEnded = 1U << 30;
constexpr std::uint32_t kAscii = 1U << 31;
constexpr std::uint32_t kSizeBits = kCutLong - 1;

}  // namespace

ReadAheadLines::ReadAheadLines(ByteStream& source) : lines_(source) {
  // The first batch on the caller's thread, its lines left in the line
  // reader's buffer: a small file needs no other batch and no thread.
  first_ = std::make_unique<Batch>();
  if (!Fill(*first_)) {
    produced_all_ = true;
    return;
  }
  first_->buffer = lines_.NewBuffer();
  lines_.SwapBuffer(first_->buffer);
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
      // Nearly every line: no line cut short to keep apart, numbered by its place.
      if (!line.cut_long && !batch.lines.empty()) [[likely]] {
        batch.lines.push_back({line.bytes.data(), static_cast<std::uint32_t>(line.bytes.size()) |
                                                      kEnded | (line.ascii ? kAscii : 0)});
      } else {
        Add(batch, line);
      }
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

std::shared_ptr<const ReadAheadLines::Batch> ReadAheadLines::Share(std::unique_ptr<Batch> batch) {
  return {batch.release(), [this](const Batch* held) { Return(held); }};
}

void ReadAheadLines::Return(const Batch* batch) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Handed out as const to its holders; the reader alone fills it again.
    free_.emplace_back(const_cast<Batch*>(batch));
  }
  changed_.notify_all();
}

std::shared_ptr<const ReadAheadLines::Batch> ReadAheadLines::NextBatch() {
  if (first_) return Share(std::move(first_));
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !full_.empty() || produced_all_; });
  if (full_.empty()) {
    if (failure_) std::rethrow_exception(failure_);
    return nullptr;
  }
  std::unique_ptr<Batch> batch = std::move(full_.front());
  full_.erase(full_.begin());
  lock.unlock();
  return Share(std::move(batch));
}

RawLine ReadAheadLines::Batch::Line(std::size_t index) const {
  const Entry entry = lines[index];
  RawLine line;
  line.bytes = std::string_view(entry.bytes, entry.size_and_flags & kSizeBits);
  line.number = first_number + index;
  line.cut_long = (entry.size_and_flags & kCutLong) != 0;
  line.ended = (entry.size_and_flags & kEnded) != 0;
  line.ascii = (entry.size_and_flags & kAscii) != 0;
  return line;
}

}  // namespace tallyroot
