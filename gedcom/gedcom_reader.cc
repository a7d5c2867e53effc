#include "gedcom/gedcom_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>

#include "gedcom/gedcom_error.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_records.h"
#include "gedcom/read_ahead_lines.h"
#include "platform/files/file_stream.h"
#include "platform/files/zip_member.h"
#include "platform/text/utf16_stream.h"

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

class Reader {
 public:
  Reader(ByteStream& stream, std::string_view start, const std::string& file_name, bool marked)
      : file_name_(file_name), start_(start), lines_(stream), records_(tree_), set_fixed_(marked) {}

  void Expect(std::uint64_t bytes) { records_.Expect(bytes); }

  GedcomTree Read() {
    RawLine raw;
    bool head = false;  // the first line has been "0 HEAD"
    std::uint64_t last = 0;
    while (lines_.Next(raw)) {
      last = raw.number;
      std::string_view bytes = raw.bytes;
      if (raw.number == 1 && bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
      if (raw.cut_long) tree_.warnings.Add(GedcomWarningKind::kLongLine, raw.number);
      if (!head) {
        if (IsBlankLine(bytes)) continue;
        CheckHead(bytes, raw.number);
        head = in_head_ = true;
        records_.Take(ParseGedcomLine(bytes), raw.number);
        continue;
      }
      const GedcomLine line = ParseGedcomLine(bytes);
      if (!line.has_level) {
        if (!IsBlankLine(bytes)) {
          tree_.warnings.Add(GedcomWarningKind::kLineWithoutLevel, raw.number);
        }
        continue;
      }
      if (in_head_) TakeHeadLine(line, raw.number);
      if (!in_head_) CheckBytes(line, bytes, raw.ascii, raw.number);
      records_.Take(line, raw.number);
    }
    if (!head) throw GedcomError(file_name_, 1, "not a GEDCOM file: it is empty");
    AddInvalid(checker_ ? checker_->End() : 0, last_checked_);
    if (!records_.saw_trailer()) tree_.warnings.Add(GedcomWarningKind::kCutShort, last);
    records_.Finish();
    tree_.file_name = file_name_;
    return std::move(tree_);
  }

 private:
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
    if (line.level == 0) {
      in_head_ = false;
      tree_.character_set = set_;
      records_.SetCharacterSet(set_);
      checker_.emplace(set_);
      return;
    }
    if (line.level != 1 || !IsTag(line.tag, "CHAR") || set_fixed_) return;
    set_fixed_ = true;
    if (!CharacterSetNamed(line.value, set_)) {
      tree_.warnings.Add(GedcomWarningKind::kUnknownCharacterSet, number,
                         std::string(TrimBlanks(line.value)));
    }
  }

  // The header's own text is not checked: its set is known only at its end.
  void CheckBytes(const GedcomLine& line, std::string_view bytes, bool ascii,
                  std::uint64_t number) {
    if (ascii && !checker_->unfinished()) {
      last_checked_ = number;
      return;
    }
    if (IsTag(line.tag, "CONC")) {
      AddInvalid(checker_->Continue(line.value), number);
    } else {
      AddInvalid(checker_->End(), last_checked_);
      AddInvalid(checker_->Check(bytes), number);
    }
    last_checked_ = number;
  }

  void AddInvalid(std::uint64_t count, std::uint64_t number) {
    if (count == 0) return;
    tree_.warnings.Add(GedcomWarningKind::kInvalidBytes, number,
                       std::to_string(count) + (count == 1 ? " byte" : " bytes"), count);
  }

  const std::string& file_name_;
  std::string_view start_;  // the file's first bytes
  GedcomTree tree_;
  ReadAheadLines lines_;
  GedcomRecords records_;
  CharacterSet set_ = CharacterSet::kUtf8;
  bool set_fixed_;
  bool in_head_ = false;
  std::optional<InvalidBytes> checker_;
  std::uint64_t last_checked_ = 0;
};

}  // namespace

GedcomTree ReadGedcom(ByteStream& stream, const std::string& file_name,
                      std::uint64_t expected_bytes) {
  PeekedStream peeked(stream);
  const Utf16 utf16 = Utf16Of(peeked.prefix());
  if (utf16 == Utf16::kNo) {
    Reader reader(peeked, peeked.prefix(), file_name, peeked.prefix().starts_with(kUtf8Mark));
    reader.Expect(expected_bytes);
    return reader.Read();
  }
  const std::unique_ptr<ByteStream> utf8 =
      Utf8FromUtf16(std::make_unique<BorrowedStream>(peeked), utf16 == Utf16::kBigEndian);
  Reader reader(*utf8, peeked.prefix(), file_name, true);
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
