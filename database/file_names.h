#pragma once

#include <string_view>

namespace tallyroot {

// The three database files, named after the DatabaseFolder text as they stand.
inline constexpr std::string_view kIndividualFileName = "INDIV2.DAT";
inline constexpr std::string_view kMarriageFileName = "MARR2.DAT";
inline constexpr std::string_view kNameFileName = "NAME2.DAT";

// Whether `dos_path` names one of the three database files of `folder` as
// it exists now, by whatever spelling, link or folder it is reached.
bool NamesDatabaseFile(std::string_view folder, std::string_view dos_path);

}  // namespace tallyroot
