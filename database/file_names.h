#pragma once

#include <string_view>

namespace tallyroot {

// The three database files, named after the DatabaseFolder text as they stand.
inline constexpr std::string_view kIndividualFileName = "INDIV2.DAT";
inline constexpr std::string_view kMarriageFileName = "MARR2.DAT";
inline constexpr std::string_view kNameFileName = "NAME2.DAT";

}  // namespace tallyroot
