#pragma once

#include <string>

namespace tallyroot {

// Makes a new folder that only this user can enter, under the host's
// temporary folder ($TMPDIR when it is an absolute path, else /tmp); gives
// its host path ending in "/". Raises the host error when it cannot be made.
std::string MakeScratchFolder();

// Removes an emptied scratch folder; raises the host error when it cannot.
void RemoveScratchFolder(const std::string& host_folder);

// Removes a scratch folder with every file still in it, as far as the host
// allows, and never raises: it runs while an error unwinds the program.
void DiscardScratchFolder(const std::string& host_folder) noexcept;

}  // namespace tallyroot
