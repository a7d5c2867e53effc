#pragma once

#include <algorithm>

#include "gedcom/gedcom_tree.h"

namespace tallyroot {

// Whether two readings gave the same tree and the same warnings, each
// occurrence in the same order.
inline bool SameTree(const GedcomTree& a, const GedcomTree& b) {
  const auto same_warning = [](const GedcomWarning& x, const GedcomWarning& y) {
    return x.kind == y.kind && x.line == y.line && x.subject == y.subject;
  };
  return a.fathers == b.fathers && a.mothers == b.mothers && a.sexes == b.sexes &&
         a.text == b.text && a.text_starts == b.text_starts && a.name_offsets == b.name_offsets &&
         a.birth_offsets == b.birth_offsets && a.families == b.families &&
         a.character_set == b.character_set && a.warnings.counts == b.warnings.counts &&
         a.warnings.first_lines == b.warnings.first_lines &&
         a.warnings.not_kept == b.warnings.not_kept &&
         std::equal(a.warnings.each.begin(), a.warnings.each.end(), b.warnings.each.begin(),
                    b.warnings.each.end(), same_warning);
}

}  // namespace tallyroot
