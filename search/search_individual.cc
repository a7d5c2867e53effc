/*
 * Joins the form to the scan: the criteria collected by the first are handed to the second, and
 * both draw with the same two colour pairs.
 */
#include "search/search_individual.h"

#include "search/search_criteria.h"
#include "search/search_form.h"
#include "search/search_scan.h"

namespace tallyroot {

void SearchIndividual(Console& console, FieldEditorMemory& editor_memory, std::string_view folder,
                      std::int32_t& result, int normal_foreground, int normal_background,
                      int message_foreground, int message_background, IndividualRecord& record) {
  const ColourPair normal{normal_foreground, normal_background};
  const ColourPair message{message_foreground, message_background};
  SearchCriteria criteria;
  if (FillSearchForm(console, editor_memory, folder, criteria, normal, message) ==
      FormOutcome::kQuit) {
    // The scan has not started, so record still holds whatever the caller put there.
    result = -1;
    return;
  }
  ScanIndividuals(console, folder, criteria, result, normal, message, record);
}

}  // namespace tallyroot
