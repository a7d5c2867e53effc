#pragma once

// Families the count's tests walk and report.

#include <string>

namespace tallyroot::testing {

// John Henry Smith (RIN 1): parents, four grandparents and one
// great-grandfather.
constexpr const char* kSmithFamily = R"(
  individual 1
    surname Smith
    given John | Henry
    parents 1
  marriage 1 2 3
  individual 2
    parents 2
  individual 3
    parents 3
  marriage 2 4 5
  marriage 3 6 7
  individual 4
    parents 4
  marriage 4 8 0
  individual 5
  individual 6
  individual 7
  individual 8
)";

// RIN k's parents are RIN k + 1 alone, up to RIN `length`.
inline std::string Chain(int length) {
  std::string description;
  for (int rin = 1; rin < length; ++rin) {
    description += "individual " + std::to_string(rin) + "\n  parents " + std::to_string(rin) +
                   "\nmarriage " + std::to_string(rin) + " " + std::to_string(rin + 1) + " 0\n";
  }
  return description + "individual " + std::to_string(length) + "\n";
}

}  // namespace tallyroot::testing
