#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gedcom/line_reader.h"

namespace tallyroot {

// The lines of a LineReader, split on a thread of their own a few batches
// ahead of the caller and handed out in batches, which other threads may
// read: finding where lines end is about a third of reading a GEDCOM file,
// and this way it costs the record readers nothing. A stream whose lines
// fit in one batch is split on the caller's thread, with no thread at all.
// An error the stream raises reaches the caller after the batches before
// it.
class ReadAheadLines {
 private:
  // A line in its batch, and its length with its flags in the bits above
  // it (lines are at most 1 MiB long).
  struct Entry {
    const char* bytes;
    std::uint32_t size_and_flags;
  };

 public:
  // The lines of one fill of the line reader's buffer, which the batch
  // holds while they are used: they are never copied.
  class Batch {
   public:
    std::size_t size() const { return lines.size(); }
    RawLine Line(std::size_t index) const;

   private:
    friend class ReadAheadLines;
    std::unique_ptr<char[]> buffer;
    std::deque<std::string> kept_apart;  // lines too long for the buffer, in part
    std::vector<Entry> lines;
    std::uint64_t first_number = 0;  // lines are numbered one after another
  };

  explicit ReadAheadLines(ByteStream& source);
  ~ReadAheadLines();
  ReadAheadLines(const ReadAheadLines&) = delete;
  ReadAheadLines& operator=(const ReadAheadLines&) = delete;

  // The next batch of lines, in order, or null at the end. Its lines stay
  // valid while it is held, on any thread; the reader goes on splitting
  // into a batch once every holder has let go of it, and must outlive them.
  std::shared_ptr<const Batch> NextBatch();

 private:
  std::shared_ptr<const Batch> Share(std::unique_ptr<Batch> batch);
  void Return(const Batch* batch);

  // Fills `batch` with the next lines, which stand in the line reader's
  // buffer until the caller swaps it into the batch; false when the stream
  // has no more.
  bool Fill(Batch& batch);
  void Add(Batch& batch, const RawLine& line);
  void Produce();

  LineReader lines_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::unique_ptr<Batch>> full_;  // in order, the first at the front
  std::vector<std::unique_ptr<Batch>> free_;
  bool produced_all_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::unique_ptr<Batch> first_;  // split before the thread starts
  std::thread producer_;
};

}  // namespace tallyroot
