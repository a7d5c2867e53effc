#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pedigree/line_count.h"

namespace tallyroot {

// One generation g (2 and up) of a walk. Places are Sosa numbers: the start
// holds 1, the father of place n holds 2n and the mother 2n + 1, so
// generation g has 2^(g-1) places.
struct GenerationFigures {
  std::int32_t generation = 0;
  LineCount lines;             // lines of descent: the count the report shows
  std::int32_t different = 0;  // different individuals among those lines
  LineCount repeats;           // lines - different
  // Parent places of the previous generation's lines that hold nobody (a
  // missing or invalid parent, or the parents of a deleted individual, which
  // the walk does not follow).
  LineCount missing_parents;
  // Different individuals met in no earlier generation (the start included).
  std::int32_t new_individuals = 0;
  // Lines in the father's half of the places (2^(g-1) to 3 * 2^(g-2) - 1)
  // and in the mother's half.
  LineCount father_side;
  LineCount mother_side;
  bool operator==(const GenerationFigures&) const = default;
};

// Places of the generation empty because the place below them is empty,
// 2^(g-1) - lines - missing_parents, in exact decimal digits; derived rather
// than kept, as its digits grow with the generation.
std::string LineEndedText(const GenerationFigures& figures);
// The same from `possible`, 2^(g-1) in decimal digits as a row already
// holds them: a subtraction of digits, where working out 2^(g-1) again
// costs the square of its length, every row of a deep walk.
std::string LineEndedText(const GenerationFigures& figures, std::string_view possible);

// How a walk ended.
enum class WalkEnding { kComplete, kLoop, kError };

// The measures of one starting individual over the generations shown.
struct WalkTotals {
  LineCount lines;                   // the report's total
  std::int32_t different = 0;        // each individual of the walk counted once
  std::int32_t last_generation = 1;  // the starting individual alone is generation 1
  WalkEnding ending = WalkEnding::kComplete;
  // The parents' marriage names no valid parent: every figure is 0.
  bool no_parents = false;
  // Decimals with six places, rounded to the nearest (halves up).
  std::string ecg = "0.000000";           // sum over g of lines / 2^(g-1)
  std::int32_t complete_generations = 0;  // generations 2 to n + 1 all full
  std::string pci4 = "0.000000";          // pedigree completeness over four generations
  std::string collapse = "0.000000";      // 1 - different / lines
  // Individuals (the start included) with a missing father or mother.
  std::int32_t brick_walls = 0;
  // After a loop found in a source without the Stemhold bound, one
  // individual of the cycle; 0 otherwise.
  std::int32_t looping = 0;
  bool operator==(const WalkTotals&) const = default;
};

// Which parents of a brick wall are unknown.
enum class MissingParent { kFather, kMother, kBoth };

// An individual of the walk with a missing father or mother.
struct BrickWall {
  std::int32_t rank = 0;  // from 1: by weight, then first generation, then RIN
  std::int32_t rin = 0;
  MissingParent missing = MissingParent::kBoth;
  std::int32_t generation = 0;  // the first generation it stands in
  LineCount lines;              // the places it holds in all generations shown
  std::string sosa;             // its smallest Sosa number, exact decimal digits
  // Missing parents times the sum over its places in generation g of 2^-g:
  // how much ecg rises when they are found. 15 significant digits.
  std::string weight;
  bool operator==(const BrickWall&) const = default;
};

// Everything a walk has counted; after a run-time error, the generations
// completed before it.
struct PedigreeFigures {
  std::vector<GenerationFigures> generations;
  WalkTotals totals;
  std::vector<BrickWall> walls;  // ranked; only when asked for
};

}  // namespace tallyroot
