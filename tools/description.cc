/*
 * Reads the text description into a Description, line by line. ParseDescription splits the text
 * and hands each line to one Parser, which drops the comment, takes the keyword and calls the
 * method for it. An individual line makes its record the current one, and field lines fill that
 * record until the next individual, even with other kinds of line in between. Names and places
 * stay as texts here and are also gathered, once per spelling in capitals, into the list for the
 * dictionary. The first fault ends the reading and is rethrown with its line number.
 */
#include "tools/description.h"

#include <cstddef>
#include <set>
#include <stdexcept>

#include "database/file_names.h"
#include "database/layout.h"
#include "dates/upper_case.h"
#include "tools/cp437_text.h"
#include "tools/date_text.h"
#include "tools/description_numbers.h"

// The format beyond its summary in tools/database_builder.h: keywords are
// lower case; a text is trimmed and may be UTF-8 (stored as code page 437);
// texts longer than 17 bytes are refused; "given" and the places after "@"
// are separated by "|", and an empty place is node 0; numbers are decimal,
// bytes two hexadecimal digits; the header text may use \" \\ and \xHH and
// is padded with zero bytes to ten.

namespace tallyroot {
namespace {

// The carriage return counts as a blank, so lines ending in \r\n read the same as lines ending in
// \n.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::size_t kGivenNames = 3;
constexpr std::size_t kPlacesPerEvent = 4;

constexpr std::int32_t kHighestRin = 32767;
// Marriage 32767 could never be read: its record number wraps.
constexpr std::int32_t kHighestMarriage = 32766;
// The full signed 16-bit range, so spouse and parents numbers may be zero or negative, unlike the
// numbers that open an individual or marriage line.
constexpr std::int32_t kSmallestWord = -32768;
constexpr std::int32_t kLargestWord = 32767;

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Splits off the first blank-separated word.
std::string_view TakeWord(std::string_view& rest) {
  rest = Trim(rest);
  const std::size_t end = rest.find_first_of(kBlanks);
  const std::string_view word = rest.substr(0, end);
  // What remains is trimmed too, so callers can test rest.empty() to find out whether anything but
  // blanks follows.
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return word;
}

// A "#" at the start or after a blank begins a comment, except inside the
// quotes of a header, where a backslash also hides the character after it.
// Only a header quotes: a name may hold a double quote of its own.
std::string_view WithoutComment(std::string_view line) {
  std::string_view rest = line;
  // TakeWord shortens its argument, so it works on the copy and `line` stays whole for the scan.
  const bool header = TakeWord(rest) == "header";
  bool quoted = false;
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (quoted && line[k] == '\\') {
      ++k;
      continue;
    }
    if (header && line[k] == '"') quoted = !quoted;
    // "Smith#2" keeps its #, while "Smith #2" is cut to "Smith ".
    const bool after_blank = k == 0 || kBlanks.find(line[k - 1]) != std::string_view::npos;
    if (line[k] == '#' && !quoted && after_blank) return line.substr(0, k);
  }
  return line;
}

// Gives one part more than there are separators, so empty text yields one empty part and "a||b" an
// empty one in the middle. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(Trim(text.substr(start, end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::int16_t ParseWord(std::string_view text, std::string_view what) {
  return static_cast<std::int16_t>(ParseNumber(text, kSmallestWord, kLargestWord, what));
}

// Each byte is a word of its own: "93 FF" gives two bytes, but "93FF" is refused. The string may
// hold zero bytes, so its length must come from size().
std::string HexBytes(std::string_view text) {
  std::string bytes;
  for (std::string_view rest = text; !Trim(rest).empty();) {
    bytes += static_cast<char>(HexByte(TakeWord(rest)));
  }
  if (bytes.empty()) throw std::invalid_argument("no bytes given");
  return bytes;
}

std::string DatabaseFile(std::string_view name) {
  for (const std::string_view file : {kIndividualFileName, kMarriageFileName, kNameFileName}) {
    if (UpperCase(name) == file) return std::string(file);
  }
  throw std::invalid_argument("\"" + std::string(name) + "\" is not a database file");
}

// The quoted header text: UTF-8 converted, \" \\ and \xHH as escapes.
std::string HeaderBytes(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
    throw std::invalid_argument("the header is given in double quotes");
  }
  const std::string_view inner = text.substr(1, text.size() - 2);
  std::string bytes;
  std::string literal;
  for (std::size_t k = 0; k < inner.size(); ++k) {
    if (inner[k] != '\\') {
      literal += inner[k];
      continue;
    }
    // The plain text so far is converted before the escape is added. This keeps the order and
    // leaves a \xHH byte as given, instead of passing it through the UTF-8 conversion.
    bytes += Cp437FromUtf8(literal);
    literal.clear();
    if (k + 1 < inner.size() && (inner[k + 1] == '"' || inner[k + 1] == '\\')) {
      bytes += inner[++k];
    } else if (k + 3 < inner.size() && inner[k + 1] == 'x') {
      bytes += static_cast<char>(HexByte(inner.substr(k + 2, 2)));
      k += 3;
    } else {
      throw std::invalid_argument("the header has an unknown escape");
    }
  }
  bytes += Cp437FromUtf8(literal);
  if (bytes.size() > kHighestRinLength) {
    throw std::invalid_argument("the header holds at most 10 bytes");
  }
  return bytes;
}

// Carries the state between lines: the individual being filled, the fields it already has, and the
// texts collected so far. Use one Parser for a whole description and call Finish once, last, since
// it moves the result out.
class Parser {
 public:
  void Line(std::string_view line) {
    std::string_view rest = WithoutComment(line);
    const std::string keyword(TakeWord(rest));
    if (keyword.empty()) return;
    if (keyword == "individual") return Individual(rest);
    if (keyword == "marriage") return Marriage(rest);
    // The returned text is not needed; the call is made for its side effect of adding the text to
    // the dictionary list.
    if (keyword == "name") return static_cast<void>(Text(rest, true));
    if (keyword == "header") return Header(rest);
    if (keyword == "raw") return Raw(rest);
    if (keyword == "truncate") return Truncate(rest);
    Field(keyword, rest);
  }

  Description Finish() { return std::move(description_); }

 private:
  void Individual(std::string_view rest) {
    const auto rin = ParseNumber(TakeWord(rest), 1, kHighestRin, "RIN");
    if (!rest.empty()) throw std::invalid_argument("an individual line holds only the RIN");
    // try_emplace leaves an existing entry alone, so a repeated RIN is detected without
    // overwriting the first.
    const auto [entry, added] = description_.individuals.try_emplace(rin);
    if (!added)
      throw std::invalid_argument("individual " + std::to_string(rin) + " is given twice");
    current_ = &entry->second;
    fields_seen_.clear();
  }

  void Marriage(std::string_view rest) {
    const auto number = ParseNumber(TakeWord(rest), 1, kHighestMarriage, "marriage number");
    MarriageRecord marriage;
    marriage.spouse1_rin = ParseWord(TakeWord(rest), "spouse RIN");
    marriage.spouse2_rin = ParseWord(TakeWord(rest), "spouse RIN");
    if (!rest.empty()) throw std::invalid_argument("a marriage line is: marriage N RIN1 RIN2");
    if (!description_.marriages.try_emplace(number, marriage).second) {
      throw std::invalid_argument("marriage " + std::to_string(number) + " is given twice");
    }
  }

  void Header(std::string_view rest) {
    if (description_.header) throw std::invalid_argument("the header is given twice");
    description_.header = HeaderBytes(rest);
  }

  void Raw(std::string_view rest) {
    FileChange change;
    change.file = DatabaseFile(TakeWord(rest));
    // The number type is named because 0 and UINT32_MAX differ in type and it could not be
    // deduced. Being unsigned, it also refuses a minus sign.
    change.position = ParseNumber<std::uint64_t>(TakeWord(rest), 0, UINT32_MAX, "offset");
    change.bytes = HexBytes(rest);
    description_.changes.push_back(change);
  }

  void Truncate(std::string_view rest) {
    FileChange change;
    change.file = DatabaseFile(TakeWord(rest));
    change.position = ParseNumber<std::uint64_t>(TakeWord(rest), 0, UINT32_MAX, "length");
    if (!rest.empty()) throw std::invalid_argument("a truncate line is: truncate FILE LENGTH");
    description_.changes.push_back(change);
  }

  // A line that belongs to the individual above it.
  void Field(const std::string& keyword, std::string_view rest) {
    if (current_ == nullptr) {
      throw std::invalid_argument("\"" + keyword + "\" is not a known line or needs an individual");
    }
    // Repeats are refused per individual, as the set is cleared at each individual line. Otherwise
    // a second "given" with fewer names would leave some of the first ones in place.
    if (!fields_seen_.insert(keyword).second) {
      throw std::invalid_argument("\"" + keyword + "\" is given twice for this individual");
    }
    IndividualRecord& record = current_->record;
    auto& texts = current_->texts;
    if (keyword == "surname") {
      texts[kSurnameSlot] = Text(rest, true);
    } else if (keyword == "title") {
      texts[kTitleSlot] = Text(rest, true);
    } else if (keyword == "given") {
      const auto names = Split(rest, '|');
      if (names.size() > kGivenNames) throw std::invalid_argument("at most three given names");
      for (std::size_t k = 0; k < names.size(); ++k)
        texts[kFirstGivenSlot + k] = Text(names[k], true);
    } else if (keyword == "sex") {
      const std::string sex = Cp437FromUtf8(rest);
      if (sex.size() != 1) throw std::invalid_argument("sex is one character");
      record.sex = static_cast<std::uint8_t>(sex[0]);
    } else if (keyword == "parents") {
      record.parents_marriage = ParseWord(rest, "marriage number");
    } else if (keyword == "birth") {
      Event(rest, record.birth_date, 0);
    } else if (keyword == "christening") {
      Event(rest, record.christening_date, 1);
    } else if (keyword == "death") {
      Event(rest, record.death_date, 2);
    } else if (keyword == "burial") {
      Event(rest, record.burial_date, 3);
    } else {
      throw std::invalid_argument("\"" + keyword + "\" is not a known line");
    }
  }

  // "DATE @ PLACE | PLACE ...": the date, then up to four places.
  void Event(std::string_view rest, PackedDate& date, std::size_t event) {
    const std::size_t at = rest.find('@');
    // The part before the @ may be blank: "birth @ Leeds" stores a zero date and one place.
    date = ParseDateText(rest.substr(0, at));
    if (at == std::string_view::npos) return;
    const auto places = Split(rest.substr(at + 1), '|');
    if (places.size() > kPlacesPerEvent) throw std::invalid_argument("at most four places");
    for (std::size_t k = 0; k < places.size(); ++k) {
      // Each event owns four slots in a row after the names. The second place of a death (event 2,
      // k 1) goes to 5 + 8 + 1 = 14, and the last burial place to 20, the end of the array.
      current_->texts[kFirstPlaceSlot + event * kPlacesPerEvent + k] = Text(places[k], false);
    }
  }

  // A dictionary text in code page 437, collected once per spelling in
  // capitals. Only places may be left empty (node 0).
  std::string Text(std::string_view typed, bool required) {
    std::string text = Cp437FromUtf8(Trim(typed));
    if (text.empty()) {
      if (required) throw std::invalid_argument("a text is missing");
      return text;
    }
    // The length is measured after conversion, so a letter that takes two bytes in UTF-8 counts as
    // one.
    if (text.size() > kNodeTextLength) {
      throw std::invalid_argument("\"" + std::string(Trim(typed)) + "\" is longer than " +
                                  std::to_string(kNodeTextLength) + " characters");
    }
    // If Smith is followed by SMITH, the list keeps Smith alone, but the caller still gets its own
    // spelling back. Matching a field to its dictionary entry therefore has to go by capitals.
    if (capitals_seen_.insert(UpperCase(text)).second) description_.texts.push_back(text);
    return text;
  }

  Description description_;
  // Points into description_.individuals. A std::map does not move its elements when others are
  // added, so the pointer stays valid; a vector would break this.
  DescribedIndividual* current_ = nullptr;
  std::set<std::string> fields_seen_;
  std::set<std::string> capitals_seen_;
};

}  // namespace

Description ParseDescription(std::string_view text) {
  Parser parser;
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // text.
    ++number;
    try {
      parser.Line(line);
    } catch (const std::invalid_argument& fault) {
      throw std::invalid_argument("line " + std::to_string(number) + ": " + fault.what());
    }
  }
  return parser.Finish();
}

}  // namespace tallyroot
