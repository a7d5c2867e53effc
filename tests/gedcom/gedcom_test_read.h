#pragma once

#include <string>
#include <string_view>

#include "gedcom/gedcom_reader.h"
#include "platform/byte_stream.h"

namespace tallyroot {

// The tree of a GEDCOM file given as its bytes.
inline GedcomTree ReadText(std::string_view bytes) {
  const auto stream = MemoryStream(bytes);
  return ReadGedcom(*stream, "test.ged");
}

// The cross-reference of individual `individual`'s father or mother, or "-"
// for none: short to compare in a table.
inline std::string XrefOrDash(const GedcomTree& tree, std::uint32_t individual) {
  return individual == kNoIndividual ? "-" : std::string(tree.Xref(individual));
}

inline std::string ParentsOf(const GedcomTree& tree, std::string_view id) {
  const auto child = FindIndividual(tree, id);
  if (!child) return "no such individual";
  return XrefOrDash(tree, tree.fathers[*child]) + " " + XrefOrDash(tree, tree.mothers[*child]);
}

}  // namespace tallyroot
