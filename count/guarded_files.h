#pragma once

#include <string>
#include <string_view>

#include "platform/files/file_identity.h"
#include "platform/printer/printer.h"

namespace tallyroot {

// The files of a database folder that no report may go into: the database
// files, which the report would wipe out or spoil, and the lists (TR0*.LST),
// which a count overwrites and then deletes with the report in them. Each is
// refused with 70 (permission denied), by whatever name or link it is
// reached.

// Raises 70 when `path` names one of them in `folder`, a link at its last
// name followed to the name it ends at, which need not exist yet.
void RefuseGuardedName(std::string_view folder, std::string_view path);

// Raises 70, naming `shown_path`, when the entry `name` of the folder
// `holder` would be one of them: `holder` is `folder`, reached by whatever
// path, and `name` matches one of theirs.
void RefuseGuardedEntry(std::string_view folder, const FileIdentity& holder,
                        const std::string& name, const std::string& shown_path);

// Raises 70, naming `shown_path`, when the file `opened` is one of them as
// they stand in `folder` now.
void RefuseGuardedFile(std::string_view folder, const FileIdentity& opened,
                       const std::string& shown_path);

// From the next printed line on, the printer refuses to print into one of
// them (a --printer target that names a database file or a list).
void GuardPrinterTarget(Printer& printer, std::string_view folder);

}  // namespace tallyroot
