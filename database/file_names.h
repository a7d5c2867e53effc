#pragma once

#include <string_view>

#include "platform/files/file_identity.h"

namespace tallyroot {

// The three database files, named after the DatabaseFolder text as they stand.
inline constexpr std::string_view kIndividualFileName = "INDIV2.DAT";
inline constexpr std::string_view kMarriageFileName = "MARR2.DAT";
inline constexpr std::string_view kNameFileName = "NAME2.DAT";

// Whether `file` is one of the three database files of `folder` as they
// exist now, by whatever spelling, link or folder it was reached.
bool IsDatabaseFile(std::string_view folder, const FileIdentity& file);

}  // namespace tallyroot
