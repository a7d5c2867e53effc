#pragma once

// One scratch folder per fuzzer process, for targets that read database
// files: each input is written there as the file under test. The folder goes
// when the fuzzer ends normally; after a crash it stays for a look.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace tallyroot::fuzzing {

inline const std::string& ScratchFolder() {
  static const struct Scratch {
    Scratch() {
      path = (std::filesystem::temp_directory_path() / "tallyroot-fuzz-XXXXXX").string();
      if (mkdtemp(path.data()) == nullptr) std::abort();
    }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  } scratch;
  return scratch.path;
}

// The scratch folder as the program's DatabaseFolder.
inline std::string DatabaseFolder() { return ScratchFolder() + "\\"; }

inline void WriteFile(std::string_view name, std::string_view bytes) {
  std::ofstream out(ScratchFolder() + "/" + std::string(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tallyroot::fuzzing
