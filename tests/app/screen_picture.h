#pragma once

// Golden screens and headless runs for the app tests: the screen's characters with the code
// page 437 shade, box and arrow bytes shown as plain ASCII stand-ins, so a
// whole screen can be written as a raw string literal.

#include <map>
#include <string>

#include "app/program.h"
#include "console/text_console.h"
#include "platform/run_time_error.h"
#include "platform/terminal_headless.h"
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

// One row's characters without its trailing blanks.
inline std::string TrimmedRow(const Console& console, int row) {
  std::string text = RowText(console, row);
  text.erase(text.find_last_not_of(' ') + 1);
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

enum class Ending { kProgramEnd, kKeysExhausted };

// Runs the program until it ends or waits for a key the script does not have.
inline Ending RunUntilKeysRunOut(TestConsole& test) {
  try {
    RunProgram(test.console);
  } catch (const ProgramEnd&) {
    return Ending::kProgramEnd;
  } catch (const KeysExhausted&) {
  }
  return Ending::kKeysExhausted;
}

}  // namespace tallyroot::testing
