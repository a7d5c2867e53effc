#pragma once

// One run of the Individual Search on a headless console, for tests that
// script the form's keys and then read what the user saw at every key.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/field_editor.h"
#include "search/search_individual.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot::testing {

// A terminal that notes row 23 whenever a key is taken. Once the script has
// run out it can answer the scan itself, N to every offered match and Y to
// going on, noting each RIN offered; any other wait then ends the run.
class AnsweringTerminal : public HeadlessTerminal {
 public:
  std::string TakeKeyText(bool wait) override {
    if (!KeysLeft() && answer_scan && console != nullptr) {
      const std::string question = TrimmedRow(*console, 23);
      if (question.starts_with("RIN =") && question.ends_with("Is this the match? (Y/N)")) {
        offered.push_back(std::stoi(question.substr(5)));
        Type("N");
      } else if (question == "Continue with the search? (Y/N)") {
        Type("Y");
      }
    }
    std::string key = HeadlessTerminal::TakeKeyText(wait);
    if (!key.empty() && console != nullptr) rows_at_keys.push_back(TrimmedRow(*console, 23));
    return key;
  }

  const Console* console = nullptr;
  bool answer_scan = false;
  std::vector<int> offered;
  std::vector<std::string> rows_at_keys;
};

struct SearchRun {
  explicit SearchRun(std::string_view keys) {
    terminal.Type(keys);
    terminal.console = &console;
  }

  // SearchIndividual with the main flow's colours; gives the result, which
  // starts at 0 as the main flow sets it.
  std::int32_t Run(const TempFolder& folder) {
    std::int32_t result = 0;
    SearchIndividual(console, memory, folder.DatabaseFolder(), result, 7, 1, 14, 4, record);
    return result;
  }

  // The RINs the scan offers when every match is declined and the search
  // goes on; the run must end with the scan.
  std::vector<int> Offered(const TempFolder& folder) {
    terminal.answer_scan = true;
    const std::int32_t result = Run(folder);
    if (result != 0) throw std::logic_error("the scan ended with a choice");
    return terminal.offered;
  }

  AnsweringTerminal terminal;
  RecordingPrinter printer;
  Console console{terminal, printer, [] { return CalendarDate{1995, 3, 7}; }};
  FieldEditorMemory memory;
  IndividualRecord record;
};

}  // namespace tallyroot::testing
