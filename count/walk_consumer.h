#pragma once

#include <cstdint>

#include "pedigree/parents.h"

namespace tallyroot {

// What follows a walk as it goes: the screen report is one consumer, the
// counts without the screen another. Calls arrive in walk order.
class WalkConsumer {
 public:
  virtual ~WalkConsumer() = default;
  // The two parent places of one line of descent, as the walk lists them for
  // `generation`: each RIN, or 0 for a place that holds nobody.
  virtual void ParentsListed(std::int16_t generation, const ListedParents& parents) = 0;
  // The valid parents of `rin`, an individual of the list being read, as the
  // walk read them for one of its lines (once per line).
  virtual void ParentsRead(std::int32_t /*rin*/, const ListedParents& /*parents*/) {}
  // Generation `generation` is complete with `count` lines of descent. The
  // places listed for a generation that never completes belong to a walk
  // that stopped (WalkLooped).
  virtual void GenerationComplete(std::int16_t generation, std::int32_t count) = 0;
  // The parents' marriage names no valid parent: nothing was listed.
  virtual void NoParents(std::int32_t rin) = 0;
  // Generation `last` is the last one with entries; `total` lines in all.
  virtual void WalkComplete(std::int16_t last, std::int32_t total) = 0;
  // The ancestry loops back on itself: counting stopped after `last`.
  virtual void WalkLooped(std::int16_t last, std::int32_t total) = 0;
};

}  // namespace tallyroot
