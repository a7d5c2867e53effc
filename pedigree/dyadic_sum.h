#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "pedigree/line_count.h"

namespace tallyroot {

// An exact sum of terms value * 2^-exponent, as the pedigree measures add
// up places of ever deeper generations. Terms come at ever larger exponents,
// so a carry only runs up through the bits already set and each term costs
// a few words of work, however deep the generation.
class DyadicSum {
 public:
  // Adds value * 2^-exponent; exponent >= 0.
  void Add(std::uint32_t value, int exponent);
  // Adds count * 2^-exponent, a word at a time; count at most 2^exponent,
  // as are the lines of generation exponent + 1.
  void Add(const LineCount& count, int exponent);
  // The sum divided by two, exactly: what a parent's terms weigh one
  // generation further from the start.
  [[nodiscard]] DyadicSum Halved() const;
  // The sum with `places` decimals (at most 9), rounded to the nearest,
  // halves up.
  [[nodiscard]] std::string Fixed(int places) const;
  // The sum with `digits` significant digits (at most 17), rounded to the
  // nearest, halves up, trailing zeros dropped: positional from 0.000001 on,
  // else in scientific notation (1.52587890625e-07).
  [[nodiscard]] std::string Significant(int digits) const;
  std::strong_ordering operator<=>(const DyadicSum& other) const;
  bool operator==(const DyadicSum& other) const { return (*this <=> other) == 0; }

 private:
  // Word `index` of the fraction: bits 2^-(32 index + 1) to 2^-(32 index + 32).
  [[nodiscard]] std::uint32_t Word(std::int64_t index) const;
  // The fraction's words from the first, leading zeros included.
  [[nodiscard]] std::vector<std::uint32_t> Fraction() const;
  // Adds `amount` at fraction word `index`, carrying towards the whole part.
  void AddAt(std::int64_t index, std::uint64_t amount);

  std::uint64_t whole_ = 0;
  // The fraction's words from word first_ on: the zeros above a deep first
  // term are not stored.
  std::int64_t first_ = 0;
  std::vector<std::uint32_t> words_;
};

}  // namespace tallyroot
