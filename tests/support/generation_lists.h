#pragma once

// The walk's generation lists left in a folder. The walk deletes them by the
// mask TR0*.LST without regard to case, so they are counted the same way: a
// list spelt in lower case that survived would otherwise go unseen.

#include <cctype>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace tallyroot::testing {

inline int GenerationListsIn(const TempFolder& folder) {
  int lists = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.starts_with("TR0") && name.ends_with(".LST")) ++lists;
  }
  return lists;
}

}  // namespace tallyroot::testing
