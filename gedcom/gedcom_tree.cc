/*
 * Cuts an individual's strings out of the shared text and finds an individual by its
 * cross-reference; the views returned last only as long as that text is unchanged.
 */
#include "gedcom/gedcom_tree.h"

namespace tallyroot {

namespace {

// The next individual's start is this one's end, which the extra last entry of text_starts gives
// for the last individual too.
std::string_view Block(const GedcomTree& tree, std::uint32_t individual) {
  const std::uint64_t start = tree.text_starts[individual];
  return std::string_view(tree.text).substr(start, tree.text_starts[individual + 1] - start);
}

}  // namespace

std::string_view GedcomTree::Xref(std::uint32_t individual) const {
  return Block(*this, individual).substr(0, name_offsets[individual]);
}

std::string_view GedcomTree::Name(std::uint32_t individual) const {
  const std::uint32_t from = name_offsets[individual];
  return Block(*this, individual).substr(from, birth_offsets[individual] - from);
}

std::string_view GedcomTree::Birth(std::uint32_t individual) const {
  return Block(*this, individual).substr(birth_offsets[individual]);
}

std::optional<std::uint32_t> FindIndividual(const GedcomTree& tree, std::string_view id) {
  if (id.size() >= 2 && id.front() == '@' && id.back() == '@') id = id.substr(1, id.size() - 2);
  if (id.empty()) return std::nullopt;
  for (std::uint32_t individual = 0; individual < tree.size(); ++individual) {
    const std::string_view xref = tree.Xref(individual);
    // "I12" has 3 characters and matches "@I12@" with 5. The scan returns the first match.
    if (xref.size() == id.size() + 2 && xref.substr(1, id.size()) == id) return individual;
  }
  return std::nullopt;
}

}  // namespace tallyroot
