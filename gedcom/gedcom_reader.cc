#include "gedcom/gedcom_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>

#include "gedcom/gedcom_error.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_records.h"
#include "gedcom/read_ahead_lines.h"
#include "gedcom/record_chunk.h"
#include "gedcom/run_workers.h"
#include "platform/files/file_stream.h"
#include "platform/files/zip_member.h"
#include "platform/text/utf16_stream.h"
#include "platform/usable_cores.h"

namespace tallyroot {

namespace {

// Enough to see a byte-order mark, a zip archive, or that a file is binary.
constexpr std::size_t kPrefix = 512;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kGedzipMember = "gedcom.ged";

// A stream whose first bytes have been read ahead to see what it is.
class PeekedStream final : public ByteStream {
 public:
  explicit PeekedStream(ByteStream& source) : source_(source) {
    std::array<char, kPrefix> bytes{};
    std::size_t got = 0;
    while (got < kPrefix) {
      const std::size_t more = source_.Read(bytes.data() + got, kPrefix - got);
      if (more == 0) break;
      got += more;
    }
    prefix_.assign(bytes.data(), got);
  }
  std::string_view prefix() const { return prefix_; }
  std::size_t Read(char* buffer, std::size_t size) override {
    if (replayed_ < prefix_.size()) {
      const std::size_t count = std::min(size, prefix_.size() - replayed_);
      std::memcpy(buffer, prefix_.data() + replayed_, count);
      replayed_ += count;
      return count;
    }
    return source_.Read(buffer, size);
  }

 private:
  ByteStream& source_;
  std::string prefix_;
  std::size_t replayed_ = 0;
};

// Passes reads on to a stream owned elsewhere.
class BorrowedStream final : public ByteStream {
 public:
  explicit BorrowedStream(ByteStream& source) : source_(source) {}
  std::size_t Read(char* buffer, std::size_t size) override { return source_.Read(buffer, size); }

 private:
  ByteStream& source_;
};

enum class Utf16 { kNo, kBigEndian, kLittleEndian };

// UTF-16 by its mark, or without one by the zero byte beside the "0" of
// "0 HEAD".
Utf16 Utf16Of(std::string_view prefix) {
  constexpr std::array<char, 2> kBigEndianZero = {'\0', '0'};
  constexpr std::array<char, 2> kLittleEndianZero = {'0', '\0'};
  const auto starts = [prefix](const std::array<char, 2>& bytes) {
    return prefix.starts_with(std::string_view(bytes.data(), bytes.size()));
  };
  if (prefix.starts_with("\xFE\xFF") || starts(kBigEndianZero)) return Utf16::kBigEndian;
  if (prefix.starts_with("\xFF\xFE") || starts(kLittleEndianZero)) return Utf16::kLittleEndian;
  return Utf16::kNo;
}

bool IsBlankLine(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Control bytes other than tabs and line ends, which no letter or GEDCOM
// file holds, and nearly every binary file does near its start.
bool LooksBinary(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
  });
}

// Runs of records read at once on other threads, at most this many per
// worker waiting to be merged, so that memory stays small.
constexpr std::size_t kRunsPerWorker = 4;
constexpr std::size_t kMostWorkers = 4;
// A run held in more batches than this, one record without end, is read
// as it comes on the caller's thread, so that the line splitting goes on.
constexpr std::size_t kMostSegments = 2;

// Reads the header on the caller's thread, line by line: it names the set
// of the text that follows. Then cuts the body into runs of whole records
// (RecordChunk) of about `run_lines` lines each, reads them on a few
// worker threads, and merges them in the order of the file on the caller's.
class Reader {
 public:
  Reader(ByteStream& stream, std::string_view start, const std::string& file_name, bool marked,
         std::size_t run_lines)
      : file_name_(file_name),
        start_(start),
        run_lines_(std::max<std::size_t>(run_lines, 1)),
        lines_(stream),
        records_(tree_),
        set_fixed_(marked) {}

  void Expect(std::uint64_t bytes) { records_.Expect(bytes); }

  GedcomTree Read() {
    ReadHeader();
    if (batch_) ReadBody();
    if (!head_) throw GedcomError(file_name_, 1, "not a GEDCOM file: it is empty");
    tree_.file_name = file_name_;
    if (!merged_any_ && !saw_trailer_) tree_.warnings.Add(GedcomWarningKind::kCutShort, last_);
    records_.Finish();
    return std::move(tree_);
  }

 private:
  using Batch = ReadAheadLines::Batch;
  struct Segment {
    std::shared_ptr<const Batch> batch;
    std::size_t begin;
    std::size_t end;
  };
  struct Run {
    explicit Run(CharacterSet set) : reader(set, chunk) {}
    std::vector<Segment> segments;  // the lines not yet read
    RecordChunk chunk;
    RecordChunkReader reader;
    bool done = false;
    std::exception_ptr failure;
  };

  // The next batch into batch_, from its first line; false at the end.
  bool NextBatch() {
    batch_.reset();
    batch_ = lines_.NextBatch();
    at_ = 0;
    if (!batch_) return false;
    ++batches_;
    if (batch_->size() > 0) last_ = batch_->Line(batch_->size() - 1).number;
    return true;
  }

  // Up to the first line after the header, where batch_ and at_ are left;
  // batch_ is null when the file ends first.
  void ReadHeader() {
    while (NextBatch()) {
      for (; at_ < batch_->size(); ++at_) {
        const RawLine raw = batch_->Line(at_);
        std::string_view bytes = raw.bytes;
        if (raw.number == 1 && bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
        if (!head_) {
          if (raw.cut_long) tree_.warnings.Add(GedcomWarningKind::kLongLine, raw.number);
          if (IsBlankLine(bytes)) continue;
          CheckHead(bytes, raw.number);
          head_ = true;
          continue;
        }
        const GedcomLine line = ParseGedcomLine(bytes);
        if (line.has_level && line.level == 0) {
          // The body begins with this line.
          tree_.character_set = set_;
          return;
        }
        if (raw.cut_long) tree_.warnings.Add(GedcomWarningKind::kLongLine, raw.number);
        if (!line.has_level) {
          if (!IsBlankLine(bytes)) {
            tree_.warnings.Add(GedcomWarningKind::kLineWithoutLevel, raw.number);
          }
          continue;
        }
        TakeHeadLine(line, raw.number);
      }
    }
  }

  void ReadBody() {
    auto open = std::make_unique<Run>(set_);
    std::size_t open_lines = 0;
    std::size_t begin = at_;
    for (;;) {
      const std::size_t size = batch_->size();
      while (at_ < size) {
        if (open_lines < run_lines_) {
          const std::size_t step = std::min(run_lines_ - open_lines, size - at_);
          at_ += step;
          open_lines += step;
          continue;
        }
        if (!StartsRecordRun(batch_->Line(at_).bytes)) {
          ++at_;
          continue;
        }
        if (at_ > begin) open->segments.push_back({batch_, begin, at_});
        Start(std::move(open));
        open = std::make_unique<Run>(set_);
        open_lines = 0;
        begin = at_;
      }
      if (size > begin) open->segments.push_back({batch_, begin, size});
      if (open->segments.size() > kMostSegments) TakeSegments(*open);
      if (!NextBatch()) break;
      begin = 0;
      if (batches_ == 2 && !workers_ && UsableCores() > 1) {
        workers_ = std::make_unique<RunWorkers>(std::min(UsableCores(), kMostWorkers));
      }
    }
    Start(std::move(open));
    while (!runs_.empty()) MergeFirst();
  }

  // Reads the lines a run holds so far, and lets go of their batches.
  static void TakeSegments(Run& run) {
    for (const Segment& segment : run.segments) {
      for (std::size_t at = segment.begin; at < segment.end; ++at) {
        run.reader.Take(segment.batch->Line(at));
      }
    }
    run.segments.clear();
  }

  static void ReadRun(Run& run) {
    try {
      TakeSegments(run);
      run.reader.End();
    } catch (...) {
      run.segments.clear();
      run.failure = std::current_exception();
    }
  }

  // Reads `run` on a worker, or here when there is none, and merges the
  // runs before it that are done.
  void Start(std::unique_ptr<Run> run) {
    Run& started = *run;
    runs_.push_back(std::move(run));
    if (workers_) {
      workers_->Submit([&started] { ReadRun(started); }, started.done);
    } else {
      ReadRun(started);
      started.done = true;
    }
    const std::size_t most = workers_ ? kRunsPerWorker * kMostWorkers : 0;
    while (runs_.size() > most || (runs_.size() > 1 && IsDone(*runs_.front()))) MergeFirst();
  }

  bool IsDone(const Run& run) { return workers_ ? workers_->Done(run.done) : run.done; }

  void MergeFirst() {
    Run& run = *runs_.front();
    if (workers_) workers_->WaitFor(run.done);
    if (run.failure) std::rethrow_exception(run.failure);
    saw_trailer_ = saw_trailer_ || run.chunk.saw_trailer;
    const bool last = runs_.size() == 1 && !batch_;
    records_.Merge(run.chunk, last,
                   last && !saw_trailer_ ? std::optional<std::uint64_t>(last_) : std::nullopt);
    merged_any_ = true;
    runs_.pop_front();
  }

  void CheckHead(std::string_view bytes, std::uint64_t number) const {
    const GedcomLine line = ParseGedcomLine(bytes);
    if (line.has_level && line.level == 0 && IsTag(line.tag, "HEAD") && line.xref.empty()) return;
    if (LooksBinary(start_)) {
      throw GedcomError(file_name_, number, "not a GEDCOM file: it holds binary data, not text");
    }
    throw GedcomError(file_name_, number,
                      "not a GEDCOM file: it does not begin with the header line \"0 HEAD\"");
  }

  // HEAD CHAR names the set of the text that follows the header.
  void TakeHeadLine(const GedcomLine& line, std::uint64_t number) {
    if (line.level != 1 || !IsTag(line.tag, "CHAR") || set_fixed_) return;
    set_fixed_ = true;
    if (!CharacterSetNamed(line.value, set_)) {
      tree_.warnings.Add(GedcomWarningKind::kUnknownCharacterSet, number,
                         std::string(TrimBlanks(line.value)));
    }
  }

  const std::string& file_name_;
  std::string_view start_;  // the file's first bytes
  std::size_t run_lines_;
  GedcomTree tree_;
  // Batches are let go of before the line splitting stops: the runs and
  // the workers holding them are declared after it.
  ReadAheadLines lines_;
  GedcomRecords records_;
  CharacterSet set_ = CharacterSet::kUtf8;
  bool set_fixed_;
  bool head_ = false;  // the first line has been "0 HEAD"
  bool saw_trailer_ = false;
  bool merged_any_ = false;
  std::uint64_t last_ = 0;  // the last line number of the file so far
  std::shared_ptr<const Batch> batch_;
  std::size_t at_ = 0;
  std::size_t batches_ = 0;
  std::deque<std::unique_ptr<Run>> runs_;
  std::unique_ptr<RunWorkers> workers_;
};

}  // namespace

GedcomTree ReadGedcom(ByteStream& stream, const std::string& file_name,
                      std::uint64_t expected_bytes, std::size_t run_lines) {
  PeekedStream peeked(stream);
  const Utf16 utf16 = Utf16Of(peeked.prefix());
  if (utf16 == Utf16::kNo) {
    Reader reader(peeked, peeked.prefix(), file_name, peeked.prefix().starts_with(kUtf8Mark),
                  run_lines);
    reader.Expect(expected_bytes);
    return reader.Read();
  }
  const std::unique_ptr<ByteStream> utf8 =
      Utf8FromUtf16(std::make_unique<BorrowedStream>(peeked), utf16 == Utf16::kBigEndian);
  Reader reader(*utf8, peeked.prefix(), file_name, true, run_lines);
  reader.Expect(expected_bytes);
  return reader.Read();
}

GedcomTree ReadGedcomFile(const std::string& host_path) {
  const std::unique_ptr<ByteStream> file = OpenFileStream(host_path);
  PeekedStream peeked(*file);
  if (!StartsZipArchive(peeked.prefix())) {
    std::error_code
        unknown;  // the size is only a guide: a file whose size is unknown reads as well
    const std::uintmax_t bytes = std::filesystem::file_size(host_path, unknown);
    return ReadGedcom(peeked, host_path, unknown ? 0 : bytes);
  }
  std::string problem;
  const std::unique_ptr<ByteStream> member = OpenZipMember(host_path, kGedzipMember, problem);
  if (!member) throw GedcomError(host_path, 1, "not a GEDZIP archive: " + problem);
  return ReadGedcom(*member, host_path + "/" + std::string(kGedzipMember));
}

}  // namespace tallyroot
