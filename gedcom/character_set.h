#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyroot {

// The character sets GEDCOM files are written in, once a UTF-16 file has
// been turned into UTF-8.
enum class CharacterSet { kUtf8, kAscii, kAnsel, kWindows1252, kCp437 };

// The set HEAD CHAR `value` names (any case: UTF-8, UNICODE, ANSEL, ANSI,
// IBMPC, ASCII and the names programs use for them), or false for a name
// the reader does not know.
bool CharacterSetNamed(std::string_view value, CharacterSet& set);

// `bytes` of set `set` appended to `utf8` in UTF-8; each byte that is no
// character of the set becomes U+FFFD.
void AppendUtf8FromSet(CharacterSet set, std::string_view bytes, std::string& utf8);

// Counts the bytes of a file that are no character of its set, line by line.
// A UTF-8 character a CONC line splits is whole again on the next line.
class InvalidBytes {
 public:
  explicit InvalidBytes(CharacterSet set) : set_(set) {}
  // The bytes of a new line: how many are invalid.
  std::uint64_t Check(std::string_view bytes);
  // The value of a CONC line, continuing the last line's bytes.
  std::uint64_t Continue(std::string_view bytes);
  // The unfinished character the last line ended in, if the next line does
  // not continue it: its bytes are invalid.
  std::uint64_t End();
  // Whether the last line ended in the first bytes of a character.
  bool unfinished() const { return !unfinished_.empty(); }

 private:
  std::uint64_t CheckUtf8(std::string_view bytes);

  CharacterSet set_;
  std::string unfinished_;  // the first bytes of a UTF-8 character cut at the line's end
};

}  // namespace tallyroot
