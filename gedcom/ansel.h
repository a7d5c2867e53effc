#pragma once

#include <string>
#include <string_view>

namespace tallyroot {

// Whether ANSEL (with GEDCOM's additions) assigns no character to `byte`.
bool AnselUnassigned(unsigned char byte);

// An ANSEL text appended to `utf8` in UTF-8, in normalization form C. ANSEL
// writes a letter's combining marks before it, Unicode after it, so the
// marks move behind the letter they precede; an unassigned byte becomes
// U+FFFD.
void AppendUtf8FromAnsel(std::string_view ansel, std::string& utf8);

}  // namespace tallyroot
