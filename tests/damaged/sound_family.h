#pragma once

// The sound family the damaged-data tests start from: three generations,
// 1's parents are 2 and 3 (marriage 1), 2's parents are 4 and 5 (marriage 2).
// Individual k is record k + 1 of INDIV2.DAT, marriage m record m + 1 of
// MARR2.DAT, so a test can put raw bytes over any field.

#include <string_view>

namespace tallyroot::testing {

constexpr std::string_view kSoundFamily = R"(
individual 1
  surname Carver
  given Ada
  sex F
  birth 5 MAR 1850 @ Leeds
  parents 1
individual 2
  surname Carver
  given Tom
  sex M
  parents 2
individual 3
  surname Dunn
  given Mae
  sex F
individual 4
  surname Carver
  given Abel
  sex M
individual 5
  surname Ross
  given Ivy
  sex F
marriage 1 2 3
marriage 2 4 5
)";

}  // namespace tallyroot::testing
