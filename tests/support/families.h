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

// RIN 1's parents RIN 2 and RIN 3 are first cousins: RIN 5 and RIN 6 are
// brother and sister, so their parents RIN 8 and RIN 9 are each reached
// twice in generation 4. RIN 4 and RIN 7 have no parents.
constexpr const char* kCousins = R"(
  individual 1
    surname Fenwick
    given Anna
    parents 1
  marriage 1 2 3
  individual 2
    surname Fenwick
    given John | Robert
    birth 3 JUN 1932
    parents 2
  individual 3
    surname Lee, "Kit"
    given Mary
    birth ABT 1935
    parents 3
  marriage 2 4 5
  marriage 3 6 7
  individual 4
    surname Fenwick
    given Tom
  individual 5
    surname Moor
    given Ruth
    parents 4
  individual 6
    surname Moor
    given Paul
    parents 4
  individual 7
    surname Lee
    given Jo
  marriage 4 8 9
  individual 8
    surname Moor
    given Adam
    birth 1850
  individual 9
    surname Müller
    given Eva
)";

// RIN 1 has one parent, RIN 2, whose parents are RIN 3, deleted (counted,
// not followed), and RIN 4; RIN 4 has one parent, RIN 7.
constexpr const char* kDeletedAndMissing = R"(
  individual 1
    parents 1
  marriage 1 2 0
  individual 2
    parents 2
  marriage 2 3 4
  individual 3
    sex D
    parents 3
  marriage 3 5 6
  individual 4
    parents 4
  marriage 4 7 0
  individual 5
  individual 6
  individual 7
)";

// RIN 5 is a parent of RIN 2 (generation 3) and a grandparent of RIN 3's
// side through RIN 4 (generation 4).
constexpr const char* kTwoGenerations = R"(
  individual 1
    parents 1
  marriage 1 2 3
  individual 2
    parents 2
  marriage 2 5 6
  individual 3
    parents 3
  marriage 3 4 7
  individual 4
    parents 4
  marriage 4 5 8
  individual 5
  individual 6
  individual 7
  individual 8
)";

// RIN 2 and RIN 3 are each other's and their own parents: generation 3
// outgrows the three RINs, and the walk finds the loop there.
constexpr const char* kLoop = R"(
  individual 1
    parents 1
  marriage 1 2 3
  individual 2
    parents 1
  individual 3
    parents 1
)";

// A child of first cousins: the father's mother (5) and the mother's father
// (6) are brother and sister, children of 8 and 9.
constexpr const char* kCousinsChild = R"(
  individual 1
    parents 1
  marriage 1 2 3
  individual 2
    sex M
    parents 2
  individual 3
    sex F
    parents 3
  marriage 2 4 5
  marriage 3 6 7
  individual 4
    sex M
    parents 4
  individual 5
    sex F
    parents 5
  individual 6
    sex M
    parents 5
  individual 7
    sex F
    parents 6
  marriage 4 10 11
  marriage 5 8 9
  marriage 6 12 13
  individual 8
    sex M
  individual 9
    sex F
  individual 10
    sex M
  individual 11
    sex F
  individual 12
    sex M
  individual 13
    sex F
)";

// 4 is a grandfather on the father's side and a great-grandfather on the
// mother's: he is new only in generation 3.
constexpr const char* kAncestorInTwoGenerations = R"(
  individual 1
    parents 1
  marriage 1 2 3
  individual 2
    sex M
    parents 2
  individual 3
    sex F
    parents 3
  marriage 2 4 5
  marriage 3 6 7
  individual 4
    sex M
  individual 5
    sex F
  individual 6
    sex M
    parents 4
  individual 7
    sex F
  marriage 4 4 10
  individual 10
    sex F
    parents 5
  marriage 5 11 0
  individual 11
    sex M
)";

}  // namespace tallyroot::testing
