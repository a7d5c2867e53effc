#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallyroot {

// What is wrong with the paths a command-line count was given, said before
// anything is opened: the count only reads its database, so it never makes
// one, and it never writes into a folder's place or a database file.

// `database` as the options hold it (empty: the working folder): nothing
// when it is a folder that holds INDIV2.DAT, else why not, as
// "FOLDER: no database here (INDIV2.DAT not found)". A folder that does not
// exist raises 76, as opening a file in it would.
std::optional<std::string> DatabaseRefusal(const std::string& database);

// `output` as the options hold it, beside the database `folder` (as
// FolderPath gives it): nothing when a file can be written there.
std::optional<std::string> OutputRefusal(const std::string& output, std::string_view folder);

}  // namespace tallyroot
