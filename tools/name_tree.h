#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "database/records.h"

namespace tallyroot {

// NAME2.DAT as built: node n at index n (node 0 empty), and the node of each
// text by its capitals.
struct NameDictionary {
  std::vector<std::array<std::uint8_t, kNameNodeLength>> nodes;
  std::map<std::string, std::int16_t> node_of_capitals;
};

// A balanced search tree over `texts` (distinct in capitals, at most 17
// bytes each) rooted at node 1, ordered as the lookup compares: capitals,
// unsigned bytes, a prefix first. Throws std::invalid_argument when the
// nodes do not fit 16-bit node numbers.
NameDictionary BuildNameDictionary(const std::vector<std::string>& texts);

}  // namespace tallyroot
