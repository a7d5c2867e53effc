#include "search/search_scan.h"

#include <algorithm>
#include <string>

#include "console/screen_conventions.h"
#include "database/individual_file.h"
#include "database/readers.h"
#include "platform/files/record_folder.h"
#include "search/individual_form.h"

namespace tallyroot {

namespace {

// Wide enough to erase the match question for any RIN.
constexpr int kEraseWidth = 46;

enum class Answer { kTaken, kNext, kGiveUp };

Answer OfferMatch(Console& console, std::string_view folder, std::int32_t rin, ColourPair normal,
                  ColourPair message, const IndividualRecord& record) {
  DrawIndividualForm(console);
  ShowIndividual(console, folder, normal.foreground, normal.background, record);
  Locate(console, kMessageRow, 1);
  SetColor(console, message);
  PrintText(console, kToScreen, "RIN =", false);
  PrintNumber(console, kToScreen, rin, false);
  PrintText(console, kToScreen, " Is this the match? (Y/N)", false);
  SetColor(console, normal);
  if (WaitYesOrNo(console)) return Answer::kTaken;

  Locate(console, kMessageRow, 1);
  PrintText(console, kToScreen, std::string(kEraseWidth, ' '), false);
  Locate(console, kMessageRow, 1);
  SetColor(console, message);
  PrintText(console, kToScreen, "Continue with the search? (Y/N)", false);
  SetColor(console, normal);
  if (!WaitYesOrNo(console)) return Answer::kGiveUp;
  PrintText(console, kToScreen, " Y", false);
  return Answer::kNext;
}

}  // namespace

void ScanIndividuals(Console& console, std::string_view folder, const SearchCriteria& criteria,
                     std::int32_t& result, ColourPair normal, ColourPair message,
                     IndividualRecord& record) {
  const RecordFolderScope reads(folder);
  Locate(console, kMessageRow, 1);
  SetColor(console, normal);
  PrintText(console, kToScreen, "Searching ...", false);

  HeldIndividualFile individuals(folder);
  std::int64_t last_rin = individuals.HighestRin();
  // A record past the end of the file reads as zeros, which agrees with no
  // used criterion; so such a scan may stop where the file ends and a damaged
  // header naming a huge highest RIN costs nothing. (RecordCount counts the
  // header record, which also covers a last record cut short.)
  const UsedCriteria used = TakeUsedCriteria(criteria);
  if (!MatchesCriteria(used, IndividualRecord{})) {
    last_rin = std::min(last_rin, individuals.RecordCount());
  }

  // 64 bits, so that a header holding the largest 32-bit number ends the loop.
  for (std::int64_t rin = 1; rin <= last_rin; ++rin) {
    const auto this_rin = static_cast<std::int32_t>(rin);
    ReadIndividual(folder, this_rin, record);
    if (!MatchesCriteria(used, record)) continue;
    const Answer answer = OfferMatch(console, folder, this_rin, normal, message, record);
    if (answer == Answer::kTaken) {
      result = this_rin;
      return;
    }
    if (answer == Answer::kGiveUp) {
      result = -1;
      return;
    }
  }
}

}  // namespace tallyroot
