#pragma once

// A fresh temporary folder per test, removed afterwards, with helpers to
// build a database in it and to read files back byte for byte. The program
// must never write into a database: a folder that holds a built database
// checks, when it goes, that the three files still hold the bytes built.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "tools/database_builder.h"

namespace tallyroot::testing {

std::string ReadBytes(const std::string& host_path);

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallyroot-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    for (const auto& [name, bytes] : built_) {
      if (ReadBytes(File(name)) != bytes) ADD_FAILURE() << name << " was written into";
    }
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as the program's DatabaseFolder: a host path ending in "\".
  std::string DatabaseFolder() const { return path_.string() + "\\"; }
  std::string File(std::string_view name) const { return (path_ / name).string(); }

  void Build(std::string_view description) const {
    BuildDatabase(description, path_.string());
    for (const char* name : {"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}) {
      built_[name] = ReadBytes(File(name));
    }
  }

  // Removes a built database file, which the program may then create empty.
  void Remove(std::string_view name) const {
    std::filesystem::remove(File(name));
    built_.erase(std::string(name));
  }

 private:
  std::filesystem::path path_;
  mutable std::map<std::string, std::string> built_;
};

inline std::string ReadBytes(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& host_path, std::string_view bytes) {
  std::ofstream out(host_path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tallyroot::testing
