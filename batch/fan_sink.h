#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_formats.h"
#include "batch/fan_svg.h"

namespace tallyroot {

// The notes a picture of a walk carries about how it ended: `stopped`, the
// sentence of the error or signal that stopped it (ErrorSentence,
// SignalSentence), unless empty, and the loop's.
std::vector<std::string> EndingNotes(const WalkTotals& totals, const std::string& stopped);

// The fan of `subject`'s ancestors over generations 1 to `generations`, read
// from `people`, with the walk's totals and ranked walls in its caption: a
// whole svg document, or with `embedded` an element for a page. After an
// error, a signal (`stopped` says which, as EndingNotes takes it) or a loop
// the fan stops at the last generation the walk completed.
std::string FanOfCount(const CountSubject& subject, PersonDirectory& people,
                       std::int16_t generations, const WalkTotals& totals,
                       const std::vector<BrickWall>& walls, const std::string& stopped,
                       bool embedded);

// The fan in svg, written when the walk ends; the tally must rank its walls.
std::unique_ptr<BatchSink> MakeFanSink(const BatchWrite& write, const CountSubject& subject,
                                       PersonDirectory& people, std::int16_t generations);

}  // namespace tallyroot
