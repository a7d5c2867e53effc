/*
 * Keeps report output out of the database files and the walk's lists by raising kPermissionDenied.
 * One check works on a path before anything is opened, one on an entry name within an identified
 * folder, and one on the identity of a file already open. GuardPrinterTarget gives the first and
 * last to the printer as callbacks.
 */
#include "count/guarded_files.h"

#include <utility>

#include "count/generation_list.h"
#include "database/file_names.h"
#include "platform/descriptor_io.h"
#include "platform/error_numbers.h"
#include "platform/files/dos_path.h"
#include "platform/files/name_match.h"
#include "platform/run_time_error.h"

namespace tallyroot {

// A database file missing from the folder is guarded by its name too: a
// link to it would create it with the report in it.
void RefuseGuardedName(std::string_view folder, std::string_view path) {
  for (const std::string_view guarded :
       {kGenerationListMask, kIndividualFileName, kMarriageFileName, kNameFileName}) {
    if (NamesFileInFolder(path, folder, guarded)) RaiseError(kPermissionDenied, HostPath(path));
  }
}

void RefuseGuardedEntry(std::string_view folder, const FileIdentity& holder,
                        const std::string& name, const std::string& shown_path) {
  if (IdentifyFile(folder) != holder) return;
  for (const std::string_view guarded :
       {kGenerationListMask, kIndividualFileName, kMarriageFileName, kNameFileName}) {
    // The match is on the name alone, so an entry that does not exist yet is refused too.
    if (NameMatchesMask(name, guarded)) RaiseError(kPermissionDenied, shown_path);
  }
}

void RefuseGuardedFile(std::string_view folder, const FileIdentity& opened,
                       const std::string& shown_path) {
  if (IsDatabaseFile(folder, opened) || FolderHoldsFile(folder, kGenerationListMask, opened)) {
    RaiseError(kPermissionDenied, shown_path);
  }
}

void GuardPrinterTarget(Printer& printer, std::string_view folder) {
  PrinterTargetCheck check;
  // Each callback owns a copy of the folder name, since it runs after the caller's view may be
  // gone.
  check.named = [folder = std::string(folder)](const std::string& host_path) {
    // The printer passes a host path, which is turned back into the form RefuseGuardedName takes.
    RefuseGuardedName(folder, HostPathText(host_path));
  };
  check.opened = [folder = std::string(folder)](int descriptor) {
    if (const auto opened = IdentifyDescriptor(descriptor)) {
      RefuseGuardedFile(folder, *opened, DescriptorPath(descriptor));
    }
  };
  printer.SetTargetCheck(std::move(check));
}

}  // namespace tallyroot
