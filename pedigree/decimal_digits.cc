/*
 * Turns a number held in 32-bit words into decimal text by dividing it in place until no nonzero
 * word is left, then joining the remainders from the last one back to the first.
 */
#include "pedigree/decimal_digits.h"

namespace tallyroot {
namespace {

constexpr int kWordBits = 32;
constexpr std::uint32_t kDecimalChunk = 1'000'000'000;
constexpr int kChunkDigits = 9;

}  // namespace

// By repeated division by 10^9, least significant chunk first.
std::string DecimalDigits(std::vector<std::uint32_t> words) {
  while (!words.empty() && words.back() == 0) words.pop_back();
  if (words.empty()) return "0";
  std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
  while (!words.empty()) {
    std::uint64_t remainder = 0;
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
      // The remainder is below 10^9, so the value stays below 10^9 * 2^32 and its quotient fits
      // one word.
      const std::uint64_t value = (remainder << kWordBits) | *word;
      *word = static_cast<std::uint32_t>(value / kDecimalChunk);
      remainder = value % kDecimalChunk;
    }
    chunks.push_back(static_cast<std::uint32_t>(remainder));
    while (!words.empty() && words.back() == 0) words.pop_back();
  }
  std::string digits = std::to_string(chunks.back());
  for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
    const std::string part = std::to_string(*chunk);
    // Lower chunks need their inner zeros back: chunks 5 and then 4 make 4000000005.
    digits.append(static_cast<std::size_t>(kChunkDigits) - part.size(), '0');
    digits += part;
  }
  return digits;
}

}  // namespace tallyroot
