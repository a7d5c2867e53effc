#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyroot {

// The widest name line that can still be centred: it starts in column 1.
inline constexpr std::size_t kWidestNameLine = 79;

// "Surname, Given1 Given2 Given3" without trailing blanks, then " RIN:" and
// the RIN's number text. A longer line than kWidestNameLine has its names cut.
std::string NameLine(std::string_view surname, std::string_view given1, std::string_view given2,
                     std::string_view given3, std::int32_t rin);

// "07 March 1995" from the date text "03-07-1995".
std::string DateLine(std::string_view date_text);

// The column that centres a header line: 40 minus half its length.
int CentringColumn(std::string_view line);

}  // namespace tallyroot
