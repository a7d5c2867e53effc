/*
 * Passes a waited-for key through the same UpperCase that the form applies to a typed sex.
 */
#include "search/search_dialog.h"

#include "dates/upper_case.h"

namespace tallyroot {

std::string WaitAnswer(Console& console) { return UpperCase(WaitKeyText(console)); }

}  // namespace tallyroot
