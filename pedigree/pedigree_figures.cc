#include "pedigree/pedigree_figures.h"

#include "pedigree/big_natural.h"

namespace tallyroot {

std::string LineEndedText(const GenerationFigures& figures) {
  return PowerOfTwoMinus(figures.generation - 1,
                         static_cast<std::uint64_t>(figures.lines + figures.missing_parents));
}

}  // namespace tallyroot
