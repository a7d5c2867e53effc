#include "gedcom/ansel.h"

#include <array>
#include <cstdint>

#include "gedcom/utf8_append.h"
#include "platform/text/nfc.h"

namespace tallyroot {

namespace {

constexpr char32_t kUnassigned = 0;
constexpr unsigned char kFirstHigh = 0xA0;
constexpr unsigned char kFirstCombining = 0xE0;

// Bytes 0xA0 to 0xFF; 0 where nothing is assigned. 0xE0 on are combining
// marks. GEDCOM adds the empty and black boxes (0xBE, 0xBF), the midline e
// and o (0xCD, 0xCE) and the eszett (0xCF); MARC-21 the eszett at 0xC7 and
// the euro sign at 0xC8.
// clang-format off
constexpr std::array<char32_t, 96> kHigh = {
    // 0xA0
    0,       U'\u0141', U'\u00D8', U'\u0110', U'\u00DE', U'\u00C6', U'\u0152', U'\u02B9',
    U'\u00B7', U'\u266D', U'\u00AE', U'\u00B1', U'\u01A0', U'\u01AF', U'\u02BC', 0,
    // 0xB0
    U'\u02BB', U'\u0142', U'\u00F8', U'\u0111', U'\u00FE', U'\u00E6', U'\u0153', U'\u02BA',
    U'\u0131', U'\u00A3', U'\u00F0', 0,       U'\u01A1', U'\u01B0', U'\u25A1', U'\u25A0',
    // 0xC0
    U'\u00B0', U'\u2113', U'\u2117', U'\u00A9', U'\u266F', U'\u00BF', U'\u00A1', U'\u00DF',
    U'\u20AC', 0,       0,       0,       0,       U'\u0065', U'\u006F', U'\u00DF',
    // 0xD0
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xE0: combining marks
    U'\u0309', U'\u0300', U'\u0301', U'\u0302', U'\u0303', U'\u0304', U'\u0306', U'\u0307',
    U'\u0308', U'\u030C', U'\u030A', U'\uFE20', U'\uFE21', U'\u0315', U'\u030B', U'\u0310',
    // 0xF0
    U'\u0327', U'\u0328', U'\u0323', U'\u0324', U'\u0325', U'\u0333', U'\u0332', U'\u0326',
    U'\u031C', U'\u032E', U'\uFE22', U'\uFE23', 0,       0,       U'\u0313', 0,
};
// clang-format on

constexpr char32_t kReplacement = U'\uFFFD';

char32_t Character(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < kFirstHigh) return kUnassigned;
  return kHigh[byte - kFirstHigh];
}

}  // namespace

bool AnselUnassigned(unsigned char byte) { return Character(byte) == kUnassigned && byte != 0; }

void AppendUtf8FromAnsel(std::string_view ansel, std::string& utf8) {
  std::string decoded;
  decoded.reserve(ansel.size() * 2);
  // The marks waiting for the letter they belong to.
  std::string marks;
  for (const char c : ansel) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t character = Character(byte);
    if (byte >= kFirstCombining && character != kUnassigned) {
      AppendUtf8(character, marks);
      continue;
    }
    AppendUtf8(character == kUnassigned && byte != 0 ? kReplacement : character, decoded);
    decoded += marks;
    marks.clear();
  }
  // Marks at the end have no letter: they stay, on nothing.
  decoded += marks;
  utf8 += NormalizeNfc(decoded);
}

}  // namespace tallyroot
