#include "platform/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/folder_listing.h"
#include "platform/host_error.h"

namespace tallyroot {

namespace {

constexpr char kFallbackTemporaryFolder[] = "/tmp";
constexpr char kScratchNamePattern[] = "tallyroot-lists-XXXXXX";

// A relative $TMPDIR would name a different folder once joined to a DOS
// path, which starts from the program's drives; only an absolute one counts.
std::string TemporaryFolder() {
  const char* configured = std::getenv("TMPDIR");
  if (configured != nullptr && configured[0] == '/') return configured;
  return kFallbackTemporaryFolder;
}

}  // namespace

// mkdtemp makes the folder with mode 0700 under a name no one else can have
// taken, so the lists in it can be neither read nor replaced by others.
std::string MakeScratchFolder() {
  std::string path = JoinHostPath(TemporaryFolder(), kScratchNamePattern);
  if (mkdtemp(path.data()) == nullptr) RaiseHostError(path);
  return path + "/";
}

void RemoveScratchFolder(const std::string& host_folder) {
  if (rmdir(host_folder.c_str()) != 0) RaiseHostError(host_folder);
}

// The folder is the program's own, so whatever it holds is the program's
// lists; failures are left alone, as there is no one left to tell.
void DiscardScratchFolder(const std::string& host_folder) noexcept {
  if (const auto names = FolderNames(host_folder)) {
    for (const std::string& name : *names) unlink(JoinHostPath(host_folder, name).c_str());
  }
  rmdir(host_folder.c_str());
}

}  // namespace tallyroot
