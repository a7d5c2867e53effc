#include "platform/files/record_folder.h"

#include "platform/files/dos_path.h"
#include "platform/files/folder_listing.h"
#include "platform/files/record_file_open.h"

namespace tallyroot {

namespace {

thread_local RecordFolderScope* innermost_scope = nullptr;

// The first try of every open: the path as written, read-write. Only when it
// fails are the names matched and the other kinds of access tried.
int OpenByFullPath(std::string_view dos_path) {
  const int descriptor = OpenOnHost(HostPathAsWritten(dos_path), RecordAccess::kReadWrite);
  if (descriptor >= 0) return descriptor;
  return OpenRecordDescriptor(HostPath(dos_path), OpenOnHost);
}

}  // namespace

RecordFolderScope::RecordFolderScope(std::string_view dos_folder)
    : given_folder_(dos_folder), dos_folder_(dos_folder) {
  if (Covering(dos_folder) != nullptr) return;
  enclosing_ = innermost_scope;
  innermost_scope = this;
  active_ = true;
}

RecordFolderScope::~RecordFolderScope() {
  if (active_) innermost_scope = enclosing_;
}

// The walk, the scan and the display pass the text they made the scope
// from to every read, so the address settles it without touching the text.
bool RecordFolderScope::Covers(std::string_view dos_folder) const {
  return (dos_folder.data() == given_folder_.data() && dos_folder.size() == given_folder_.size()) ||
         dos_folder == dos_folder_;
}

RecordFolderScope* RecordFolderScope::Covering(std::string_view dos_folder) {
  for (RecordFolderScope* scope = innermost_scope; scope != nullptr; scope = scope->enclosing_) {
    if (scope->Covers(dos_folder)) return scope;
  }
  return nullptr;
}

// Worked out the first time only, raising as the first open of that path
// would; a failure keeps nothing, so the next read raises again.
const RecordFolderScope::KeptFile& RecordFolderScope::Keep(std::string_view name) {
  HostFolderAndName host = HostFolderOf(dos_folder_ + std::string(name));
  std::string host_path = JoinHostPath(host.folder, host.name);
  return files_.emplace_back(KeptFile{std::string(name), std::move(host.folder),
                                      std::move(host.name), std::move(host_path)});
}

int RecordFolderScope::Open(const KeptFile& file) {
  const int descriptor = OpenOnHost(file.host_path, RecordAccess::kReadWrite);
  if (descriptor >= 0) return descriptor;
  return OpenRecordDescriptor(HostPathInFolder(file.host_folder, file.host_name), OpenOnHost);
}

// Every record read comes here, so the scopes and their files are looked
// through in this one function rather than in calls to Covering and a
// look-up of the name.
int OpenRecordFile(std::string_view dos_folder, std::string_view name) {
  for (RecordFolderScope* scope = innermost_scope; scope != nullptr; scope = scope->enclosing_) {
    if (!scope->Covers(dos_folder)) continue;
    for (const RecordFolderScope::KeptFile& file : scope->files_) {
      if (file.name == name) return RecordFolderScope::Open(file);
    }
    return RecordFolderScope::Open(scope->Keep(name));
  }
  return OpenByFullPath(std::string(dos_folder).append(name));
}

}  // namespace tallyroot
