/*
 * Prepares text for drawing: escapes markup, formats figures, and fits text into a given width
 * without access to the font itself. Widths are sums of rough shares for each character, scaled by
 * the font size. Shortened and FitText both decide by EstimatedWidth, so changing a share in
 * Advance moves the points where text shrinks, wraps or is cut.
 */
#include "batch/svg_text.h"

#include <cstdio>

#include "platform/text/utf8_decode.h"

namespace tallyroot {

namespace {

constexpr std::string_view kEllipsis = "…";

// Advances of DejaVu Sans as shares of the font size, rounded up a little.
double Advance(char32_t c) {
  constexpr std::string_view kNarrow = "iljtfrI.,;:'!|()[] ";
  constexpr std::string_view kWide = "MWmw@";
  // Has to come before the cast to char, which cannot keep larger code points apart from ASCII
  // letters.
  if (c >= 0x80) return 1.0;
  const char ascii = static_cast<char>(c);
  // Both lists are searched before the range of capitals, or I, M and W would get 0.76.
  if (kNarrow.find(ascii) != std::string_view::npos) return 0.36;
  if (kWide.find(ascii) != std::string_view::npos) return 1.0;
  if (ascii >= 'A' && ascii <= 'Z') return 0.76;
  return 0.64;
}

// The length in bytes of the character that starts `text`.
std::size_t CharacterLength(std::string_view text) {
  std::size_t length = 1;
  DecodeUtf8(text, length);
  return length;
}

}  // namespace

std::string Xml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string GroupedDigits(std::string_view digits) {
  // The sign is left out of the count; otherwise "-123" would come out as "-,123".
  const std::size_t sign = !digits.empty() && digits[0] == '-' ? 1 : 0;
  std::string grouped(digits.substr(0, sign));
  const std::size_t length = digits.size() - sign;
  for (std::size_t i = 0; i < length; ++i) {
    // A comma goes wherever the digits still to come are a multiple of three: "1234" gets one at i
    // = 1, giving "1,234".
    if (i != 0 && (length - i) % 3 == 0) grouped += ',';
    grouped += digits[sign + i];
  }
  return grouped;
}

std::string Grouped(std::int64_t value) { return GroupedDigits(std::to_string(value)); }

std::string SharePercent(std::string_view fraction) {
  // Tenths of a percent are the thousandths of the fraction, rounded on the
  // digit after them.
  const std::size_t point = fraction.find('.');
  // Without a point, substr takes the whole string, and the decimals stay empty.
  const std::string_view whole = fraction.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : fraction.substr(point + 1);
  // Missing decimals read as 0, so "0.5" gives 500 tenths and "50.0%".
  const auto digit = [&](std::size_t i) { return i < decimals.size() ? decimals[i] - '0' : 0; };
  std::int64_t tenths = 0;
  for (const char c : whole) tenths = tenths * 10 + (c - '0');
  for (std::size_t i = 0; i < 3; ++i) tenths = tenths * 10 + digit(i);
  // The carry runs through the integer: "0.999500" gives 999, then 1000, and so "100.0%".
  if (digit(3) >= 5) ++tenths;
  return Grouped(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

double EstimatedWidth(std::string_view text, double size, bool bold) {
  double width = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const std::optional<char32_t> c = DecodeUtf8(text.substr(at), length);
    // Bytes that do not decode count as an M, one of the widest shares.
    width += Advance(c.value_or(U'M'));
    at += length;
  }
  return width * size * (bold ? 1.1 : 1.0);
}

std::string Shortened(std::string_view text, double size, double width, bool bold) {
  // Tested without the ellipsis, because a text that fits whole does not get one.
  if (EstimatedWidth(text, size, bold) <= width) return std::string(text);
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    // Steps by whole characters, so that a cut never splits the bytes of a decoded one.
    const std::size_t length = CharacterLength(text.substr(at));
    const std::string longer = kept + std::string(text.substr(at, length));
    // Each trial includes the ellipsis, so kept is always a start that still has room for it.
    if (EstimatedWidth(longer + std::string(kEllipsis), size, bold) > width) break;
    kept = longer;
    at += length;
  }
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  if (kept.empty()) return {};
  return kept + std::string(kEllipsis);
}

FittedText FitText(std::string_view text, double width, double largest, double smallest,
                   bool bold) {
  // Tries sizes one apart: from 12.5 down to 11 these are 12.5 and 11.5. Wrapping below then uses
  // 11 itself, and still gives a single line if the text fits there.
  for (double size = largest; size >= smallest; size -= 1) {
    if (EstimatedWidth(text, size, bold) <= width) return {size, {std::string(text)}};
  }
  FittedText fitted{smallest, {}};
  std::string line;
  for (std::size_t at = 0; at <= text.size();) {
    // After the last blank, find gives npos; min turns that into the end of the text, and at then
    // moves past it and ends the loop.
    const std::size_t space = std::min(text.find(' ', at), text.size());
    const std::string word(text.substr(at, space - at));
    std::string longer = line;
    if (!longer.empty()) longer += ' ';
    longer += word;
    // The first word of a line is taken whatever its width, so the loop always moves on; Shortened
    // cuts it when the line is stored.
    if (line.empty() || EstimatedWidth(longer, smallest, bold) <= width) {
      line = longer;
    } else {
      fitted.lines.push_back(Shortened(line, smallest, width, bold));
      line = word;
    }
    at = space + 1;
  }
  // The loop stores a line only when the next word overflows it, so the last one is still waiting
  // here.
  if (!line.empty()) fitted.lines.push_back(Shortened(line, smallest, width, bold));
  return fitted;
}

}  // namespace tallyroot
