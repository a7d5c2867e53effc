/*
 * Turns GEDCOM text of five character sets into UTF-8 and counts the bytes that fit no character
 * of their set. Conversion keeps no state between calls; counting does, since a UTF-8 character
 * cut at a line's end waits in unfinished_. Check settles that remainder as invalid and starts a
 * new line, while Continue tries to complete it first. After the last line End has to be called,
 * or a remainder still waiting goes uncounted.
 */
#include "gedcom/character_set.h"

#include <array>
#include <cstring>

#include "gedcom/ansel.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/utf8_append.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8_decode.h"
#include "platform/text/windows1252.h"

namespace tallyroot {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr unsigned char kFirstHigh = 0x80;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

struct SetName {
  std::string_view name;  // upper case
  CharacterSet set;
};

// The names the standard gives, and those programs write in their place.
constexpr std::array<SetName, 15> kSetNames = {{
    {"UTF-8", CharacterSet::kUtf8},
    {"UTF8", CharacterSet::kUtf8},
    {"UNICODE", CharacterSet::kUtf8},
    {"ANSEL", CharacterSet::kAnsel},
    {"ANSI", CharacterSet::kWindows1252},
    {"WINDOWS-1252", CharacterSet::kWindows1252},
    {"WINDOWS", CharacterSet::kWindows1252},
    {"CP1252", CharacterSet::kWindows1252},
    {"ISO-8859-1", CharacterSet::kWindows1252},
    {"LATIN1", CharacterSet::kWindows1252},
    {"IBMPC", CharacterSet::kCp437},
    {"IBM PC", CharacterSet::kCp437},
    {"CP437", CharacterSet::kCp437},
    {"ASCII", CharacterSet::kAscii},
    {"US-ASCII", CharacterSet::kAscii},
}};

// Where the first byte with its high bit set stands, from `at` on, eight at
// a time: most of a file is ASCII.
std::size_t SkipAscii(std::string_view bytes, std::size_t at) {
  while (at + sizeof(std::uint64_t) <= bytes.size()) {
    std::uint64_t word = 0;
    // Copied rather than cast, as the text may start at any address. The mask is the same in each
    // byte, so byte order does not matter.
    std::memcpy(&word, bytes.data() + at, sizeof word);
    // `at` stays at the start of this word; the loop below finds the exact byte.
    if ((word & kHighBits) != 0) break;
    at += sizeof word;
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < kFirstHigh) ++at;
  return at;
}

// How long the UTF-8 sequence `first` starts is, or 0 for no start byte.
std::size_t SequenceLength(unsigned char first) {
  // Looks at the leading bits only: 0xE2 & 0xF0 is 0xE0, so 3. Whether the whole sequence is valid
  // is left to DecodeUtf8.
  if ((first & 0xE0) == 0xC0) return 2;
  if ((first & 0xF0) == 0xE0) return 3;
  if ((first & 0xF8) == 0xF0) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// On false `set` keeps its earlier value, which lets a caller put its default there first.
bool CharacterSetNamed(std::string_view value, CharacterSet& set) {
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  for (const SetName& known : kSetNames) {
    if (EqualsIgnoringCase(value, known.name)) {
      set = known.set;
      return true;
    }
  }
  return false;
}

void AppendUtf8FromSet(CharacterSet set, std::string_view bytes, std::string& utf8) {
  // Bytes below 0x80 mean the same in all five sets, so such text is copied unchanged.
  if (SkipAscii(bytes, 0) == bytes.size()) {
    utf8 += bytes;
    return;
  }
  switch (set) {
    case CharacterSet::kAnsel:
      AppendUtf8FromAnsel(bytes, utf8);
      return;
    case CharacterSet::kWindows1252:
      AppendUtf8FromWindows1252(bytes, utf8);
      return;
    case CharacterSet::kCp437:
      for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(byte < kFirstHigh ? char32_t{byte} : Cp437Glyph(byte), utf8);
      }
      return;
    case CharacterSet::kAscii:
      for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(byte < kFirstHigh ? char32_t{byte} : kReplacement, utf8);
      }
      return;
    case CharacterSet::kUtf8:
      for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = 1;
        const auto character = DecodeUtf8(bytes.substr(at), length);
        if (character) {
          utf8.append(bytes.substr(at, length));
        } else {
          AppendUtf8(kReplacement, utf8);
        }
        at += length;
      }
      return;
  }
}

std::uint64_t InvalidBytes::Check(std::string_view bytes) {
  // Nonzero only for UTF-8, the one set that fills unfinished_.
  std::uint64_t invalid = End();
  switch (set_) {
    case CharacterSet::kUtf8:
      return invalid + CheckUtf8(bytes);
    case CharacterSet::kCp437:
      return invalid;
    case CharacterSet::kAscii:
    case CharacterSet::kAnsel:
    case CharacterSet::kWindows1252:
      // The byte at `at` has been judged, so the search resumes one past it.
      for (std::size_t at = SkipAscii(bytes, 0); at < bytes.size(); at = SkipAscii(bytes, at + 1)) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const bool unassigned =
            set_ == CharacterSet::kAscii ||
            (set_ == CharacterSet::kAnsel ? AnselUnassigned(byte) : Windows1252Unassigned(byte));
        if (unassigned) ++invalid;
      }
      return invalid;
  }
  return invalid;
}

std::uint64_t InvalidBytes::Continue(std::string_view bytes) {
  if (set_ != CharacterSet::kUtf8 || unfinished_.empty()) return Check(bytes);
  // The character's first bytes and as many of its last as this line starts with.
  const std::size_t needed = SequenceLength(static_cast<unsigned char>(unfinished_[0]));
  std::size_t taken = 0;
  while (unfinished_.size() < needed && taken < bytes.size() &&
         IsContinuation(static_cast<unsigned char>(bytes[taken]))) {
    unfinished_ += bytes[taken++];
  }
  // The line ran out before the character did, so it stays pending: 0xE2, then a line of just
  // 0x82, still waits for a third byte.
  if (unfinished_.size() < needed && taken == bytes.size()) return 0;
  std::uint64_t invalid = 0;
  std::size_t length = 1;
  if (unfinished_.size() < needed || !DecodeUtf8(unfinished_, length)) {
    // All the held bytes count, including those taken from this line; the rest is checked from
    // `taken` on, so none counts twice.
    invalid = unfinished_.size();
  }
  unfinished_.clear();
  return invalid + CheckUtf8(bytes.substr(taken));
}

std::uint64_t InvalidBytes::End() {
  const std::uint64_t invalid = unfinished_.size();
  unfinished_.clear();
  return invalid;
}

std::uint64_t InvalidBytes::CheckUtf8(std::string_view bytes) {
  std::uint64_t invalid = 0;
  for (std::size_t at = SkipAscii(bytes, 0); at < bytes.size(); at = SkipAscii(bytes, at)) {
    std::size_t length = 1;
    if (DecodeUtf8(bytes.substr(at), length)) {
      at += length;
      continue;
    }
    // A character the line's end cuts may go on in a CONC line.
    const std::size_t needed = SequenceLength(static_cast<unsigned char>(bytes[at]));
    std::size_t last = at + 1;
    while (last < bytes.size() && IsContinuation(static_cast<unsigned char>(bytes[last]))) ++last;
    // Held back only if the line ends inside the sequence: a final 0xE2 0x82 has 2 of 3 bytes.
    // They are not counted yet; Continue or End decides.
    if (needed > 0 && last == bytes.size() && last - at < needed) {
      unfinished_ = bytes.substr(at);
      return invalid;
    }
    // Moves on one byte only, so a valid character right after a bad byte is still recognized.
    ++invalid;
    ++at;
  }
  return invalid;
}

}  // namespace tallyroot
