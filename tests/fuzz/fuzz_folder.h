#pragma once

// One scratch folder per fuzzer process, for targets that read database
// files: each input is written there as the file under test.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tallyroot::fuzzing {

inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tallyroot-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return folder;
}

// The scratch folder as the program's DatabaseFolder.
inline std::string DatabaseFolder() { return ScratchFolder() + "\\"; }

inline void WriteFile(std::string_view name, std::string_view bytes) {
  std::ofstream out(ScratchFolder() + "/" + std::string(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tallyroot::fuzzing
