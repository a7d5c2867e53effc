/*
 * Turns a failed check on the starting individual into screen text.
 */
#include "count/refusals.h"

#include "console/number_text.h"

namespace tallyroot {

std::optional<std::string> RinRangeRefusal(std::int32_t rin, std::int32_t highest_rin) {
  if (rin >= 1 && rin <= highest_rin) return std::nullopt;
  // NumberText supplies the blank before the number: 250 gives "between 1 and 250 .".
  return "RINs must be between 1 and" + NumberText(highest_rin) + " .";
}

std::optional<std::string> IndividualRefusal(const IndividualRecord& individual) {
  // Tested first, so a deleted record without parents is reported as deleted.
  if (individual.sex == kDeletedSex) return "Individual record is deleted.";
  if (individual.parents_marriage == 0) return "Individual has no parents.";
  return std::nullopt;
}

}  // namespace tallyroot
