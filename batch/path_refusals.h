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

// Whether `database` names a file to read as GEDCOM (or a GEDZIP archive),
// found by being a file: any file but one of a Stemhold database's own,
// which DatabaseRefusal answers. The reader then tells by its content.
bool NamesGedcomFile(const std::string& database);

// `output` for a count of the GEDCOM file `database`: nothing when a file
// can be written there and it is not the GEDCOM file itself, by whatever
// name or link.
std::optional<std::string> GedcomOutputRefusal(const std::string& output,
                                               const std::string& database);

// `output` as the options hold it, beside the database `folder` (as
// FolderPath gives it): nothing when a file can be written there.
std::optional<std::string> OutputRefusal(const std::string& output, std::string_view folder);

}  // namespace tallyroot
