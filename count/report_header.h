#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "database/records.h"

namespace tallyroot {

// The widest name line that can still be centred: it starts in column 1.
inline constexpr std::size_t kWidestNameLine = 79;

// "Surname, Given1 Given2 Given3" without trailing blanks.
std::string JoinedNames(std::string_view surname, std::string_view given1, std::string_view given2,
                        std::string_view given3);

// The joined names, then " RIN:" and the RIN's number text. A longer line
// than kWidestNameLine has its names cut.
std::string NameLine(std::string_view surname, std::string_view given1, std::string_view given2,
                     std::string_view given3, std::int32_t rin);

// The same for names in UTF-8 and a key part such as " ID: @I12@": the
// line is cut by characters, never inside one, so that it holds at most
// kWidestNameLine of them.
std::string Utf8NameLine(std::string_view names, std::string_view key_part);

// Gives the text of a name node, as ReadNameText does.
using NameTextOf = std::function<std::string(std::int16_t node)>;

// The joined names of `individual`, its four name texts taken from
// `name_text` in their order.
std::string JoinedNamesOf(const IndividualRecord& individual, const NameTextOf& name_text);

// The joined names of `individual`, its four name texts read from NAME2.DAT
// in `folder` in their order.
std::string ReadJoinedNames(std::string_view folder, const IndividualRecord& individual);

// The name line of `individual`, RIN `rin`, read the same way.
std::string ReadNameLine(std::string_view folder, const IndividualRecord& individual,
                         std::int32_t rin);

// "07 March 1995" from the date text "03-07-1995".
std::string DateLine(std::string_view date_text);

// The column that centres a header line: 40 minus half its length.
int CentringColumn(std::string_view line);

// The same for a line in UTF-8: 40 minus half its characters.
int Utf8CentringColumn(std::string_view line);

}  // namespace tallyroot
