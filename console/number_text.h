#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyroot {

// The plain number text: "-" or a blank for the sign, then the digits.
std::string NumberText(std::int64_t value);

// A value formatted by a template of "#" with an optional "." and more "#":
// 16 significant digits, cut after the last decimal with a first dropped
// digit of 5 or more going up, "%" in front when the number needs up to four
// positions more than the field. Raises 5 for a template wider than 24 or
// with a mark other than "#" and one ".", and 6 for a value that is not
// finite.
std::string FormatUsing(std::string_view number_template, double value);

// The number a typed reply stands for, or nothing when it is not one number:
// blanks, a sign, digits with a point and exponent, or &H / &O forms; a
// fraction rounds to the nearest integer, a tie to the even neighbour; values
// outside 32 bits are refused. An empty reply is 0.
std::optional<std::int32_t> ParseNumberReply(std::string_view reply);

}  // namespace tallyroot
