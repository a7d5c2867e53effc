#include "pedigree/pedigree_figures.h"

namespace tallyroot {

std::string LineEndedText(const GenerationFigures& figures) {
  return (LineCount::PowerOfTwo(figures.generation - 1) - (figures.lines + figures.missing_parents))
      .Decimal();
}

}  // namespace tallyroot
