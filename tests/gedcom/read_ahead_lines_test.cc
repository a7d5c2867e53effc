/*
 * Checks that reading lines ahead in batches gives the same lines as the plain LineReader, and
 * that it ends properly when the caller leaves early or the stream fails. Both readers run over
 * the same generated text, and the AllLines overloads bring their output into one comparable form.
 * Batches are taken until NextBatch returns null, and an error from the stream comes out of that
 * same call.
 */
#include "gedcom/read_ahead_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/byte_stream.h"

namespace tallyroot {
namespace {

// A copy of a line that owns its bytes, so that it can be compared after the reader has moved on.
// The defaulted comparison covers the flags and the number as well as the text.
struct Line {
  std::string bytes;
  std::uint64_t number;
  bool cut_long;
  bool ended;
  bool ascii;
  bool operator==(const Line&) const = default;
};

Line Copy(const RawLine& line) {
  return {std::string(line.bytes), line.number, line.cut_long, line.ended, line.ascii};
}

std::vector<Line> AllLines(LineReader& reader) {
  // One RawLine is filled again for each line, which is why each is copied before the next call.
  std::vector<Line> lines;
  RawLine line;
  while (reader.Next(line)) lines.push_back(Copy(line));
  return lines;
}

// The batches held all at once, as the record workers may hold several.
std::vector<Line> AllLines(ReadAheadLines& reader) {
  // Batches are dropped once four have gathered, so NextBatch is called with zero to three earlier
  // ones still alive.
  std::vector<std::shared_ptr<const ReadAheadLines::Batch>> held;
  std::vector<Line> lines;
  while (auto batch = reader.NextBatch()) {
    for (std::size_t at = 0; at < batch->size(); ++at) lines.push_back(Copy(batch->Line(at)));
    held.push_back(std::move(batch));
    if (held.size() == 4) held.clear();
  }
  return lines;
}

// Many buffers' worth of lines of every kind: each line end, lines longer
// than the reader keeps, bytes beyond ASCII, a last line without an end.
std::string ManyLines() {
  std::string text;
  const char* ends[] = {"\n", "\r\n", "\r"};
  for (int i = 0; i < 200000; ++i) {
    text += "1 NOTE line " + std::to_string(i) + (i % 7 == 0 ? " caf\xC3\xA9" : "");
    if (i % 50000 == 0) text.append((std::size_t{3} << 20) / 2, 'x');
    text += ends[i % 3];
  }
  text += "0 TRLR";
  return text;
}

TEST(ReadAheadLines, GivesTheLinesOfTheLineReaderInOrder) {
  const std::string text = ManyLines();
  const auto plain_stream = MemoryStream(text);
  LineReader plain(*plain_stream);
  const std::vector<Line> expected = AllLines(plain);
  // The 200000 generated lines and the TRLR without a line end. This guards the comparison below
  // against two readers that are equal because both gave too little.
  ASSERT_EQ(expected.size(), 200001U);
  const auto stream = MemoryStream(text);
  ReadAheadLines ahead(*stream);
  EXPECT_TRUE(AllLines(ahead) == expected);
}

TEST(ReadAheadLines, StopsCleanlyWhenLeftEarly) {
  const std::string text = ManyLines();
  // The reader is left before the first batch, after the first one, and halfway through the text.
  for (const int wanted : {0, 1, 100000}) {
    const auto stream = MemoryStream(text);
    // Declared after the stream and so destroyed before it, which matters because the reader works
    // on the stream by reference.
    ReadAheadLines ahead(*stream);
    for (int lines = 0; lines < wanted;) {
      const auto batch = ahead.NextBatch();
      ASSERT_TRUE(batch);
      lines += static_cast<int>(batch->size());
    }
  }
}

// A stream that fails part of the way, as a disk can.
class FailingStream final : public ByteStream {
 public:
  explicit FailingStream(std::size_t good) : good_(good) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    // Thrown only on a call after the good bytes are used up, never together with data, so the
    // bytes before the failure have been handed over in full.
    if (given_ >= good_) throw std::runtime_error("the disk failed");
    // Cut to what is left, so the total is exactly `good_` whatever sizes the reader asks for.
    const std::size_t count = std::min(size, good_ - given_);
    std::fill(buffer, buffer + count, '\n');
    given_ += count;
    return count;
  }

 private:
  std::size_t good_;
  std::size_t given_ = 0;
};

TEST(ReadAheadLines, PassesOnTheStreamsErrorAfterTheLinesBeforeIt) {
  // Five MiB of line feeds, each of which is one empty line.
  FailingStream stream(std::size_t{5} << 20);
  ReadAheadLines ahead(stream);
  std::uint64_t lines = 0;
  EXPECT_THROW(
      {
        while (const auto batch = ahead.NextBatch()) lines += batch->size();
      },
      std::runtime_error);
  // 5 x 1048576 = 5242880 lines must arrive before the exception; an error passed on too early
  // would lose some of them.
  EXPECT_EQ(lines, std::uint64_t{5} << 20);
}

}  // namespace
}  // namespace tallyroot
