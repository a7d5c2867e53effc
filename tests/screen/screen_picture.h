#pragma once

// Golden screens for the app tests, which run the whole program headless:
// the screen's characters with the code page 437 shade, box and arrow bytes
// shown as plain ASCII stand-ins, so a whole screen can be written as a raw
// string literal.

#include <map>
#include <string>

#include "console/text_console.h"
#include "tests/support/headless_program.h"
#include "tests/support/test_console.h"

namespace tallyroot::testing {

// 178 shade '%', double box '#' corners '=' across '|' down, arrows '^' 'v'
// '<', single line '-' and its corner '/'.
inline std::string Picture(const Console& console) {
  static const std::map<unsigned char, char> stand_ins = {
      {178, '%'}, {201, '#'}, {187, '#'}, {200, '#'}, {188, '#'}, {205, '='},
      {186, '|'}, {24, '^'},  {25, 'v'},  {17, '<'},  {196, '-'}, {217, '/'}};
  std::string text;
  for (char c : TrimmedScreen(console)) {
    const auto found = stand_ins.find(static_cast<unsigned char>(c));
    text += found == stand_ins.end() ? c : found->second;
  }
  return text;
}

// The colours of a run of cells, or "mixed" when they differ.
inline std::string ColoursOf(const Console& console, int row, int first_column, int last_column) {
  const std::string first = ColoursAt(console, row, first_column);
  for (int column = first_column + 1; column <= last_column; ++column) {
    if (ColoursAt(console, row, column) != first) return "mixed";
  }
  return first;
}

}  // namespace tallyroot::testing
