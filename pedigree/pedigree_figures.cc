#include "pedigree/pedigree_figures.h"

#include "pedigree/big_natural.h"

namespace tallyroot {

std::string LineEndedText(const GenerationFigures& figures) {
  return PowerOfTwoMinus(figures.generation - 1,
                         static_cast<std::uint64_t>(figures.lines + figures.missing_parents));
}

std::string RatioText(std::int64_t numerator, std::int64_t denominator, int places) {
  std::int64_t scale = 1;
  for (int place = 0; place < places; ++place) scale *= 10;
  std::int64_t scaled = 0;
  if (denominator != 0) {
    const std::int64_t times = numerator * scale;
    scaled = times / denominator + (2 * (times % denominator) >= denominator ? 1 : 0);
  }
  std::string digits = std::to_string(scaled);
  const auto width = static_cast<std::size_t>(places);
  if (digits.size() <= width) digits.insert(0, width + 1 - digits.size(), '0');
  return digits.insert(digits.size() - width, ".");
}

}  // namespace tallyroot
