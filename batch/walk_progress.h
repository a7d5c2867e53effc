#pragma once

#include <cstdint>

#include "batch/progress_line.h"
#include "count/walk_consumer.h"

namespace tallyroot {

// Passes a walk on to `next` unchanged and, once the walk has run for a
// second, keeps `progress` showing the generation reached and the list
// entries written so far: short counts show nothing.
class ProgressingWalk final : public WalkConsumer {
 public:
  ProgressingWalk(WalkConsumer& next, ProgressLine& progress) : next_(next), progress_(progress) {}

  void ParentsListed(std::int16_t generation, const Parents& parents) override;
  void ParentsRead(std::int32_t rin, const Parents& parents) override;
  void GenerationComplete(std::int16_t generation, std::int32_t count) override;
  void NoParents(std::int32_t rin) override;
  void WalkComplete(std::int16_t last, std::int32_t total) override;
  void WalkLooped(std::int16_t last, std::int32_t total) override;

 private:
  WalkConsumer& next_;
  ProgressLine& progress_;
  std::int64_t entries_ = 0;
  // The deepest generation that has an entry: the walk lists the parents of
  // the last generation too, into one that stays empty.
  std::int16_t reached_ = 1;
};

}  // namespace tallyroot
