/*
 * Stands between a walk and its consumer, handing on each event with its arguments unchanged.
 * Listed parents are also counted on the way, and only that event redraws the progress line.
 */
#include "batch/walk_progress.h"

namespace tallyroot {
namespace {

constexpr std::int64_t kQuietMilliseconds = 1000;

}  // namespace

void ProgressingWalk::ParentsListed(std::int16_t generation, const ListedParents& parents) {
  for (const std::int16_t parent : parents) {
    // A 0 is no entry: a list of zeros alone changes neither the count nor reached_.
    if (parent == 0) continue;
    ++entries_;
    reached_ = generation;
  }
  next_.ParentsListed(generation, parents);
  // Comes after next_ has taken the list, and the count shown already includes it.
  if (progress_.Due() && progress_.Elapsed() >= kQuietMilliseconds) {
    progress_.Show(WalkProgress(reached_, entries_, progress_.Room()));
  }
}

void ProgressingWalk::ParentsRead(std::int32_t rin, const ListedParents& parents) {
  next_.ParentsRead(rin, parents);
}

void ProgressingWalk::GenerationComplete(std::int16_t generation, std::int32_t count) {
  next_.GenerationComplete(generation, count);
}

void ProgressingWalk::NoParents(std::int32_t rin) { next_.NoParents(rin); }

void ProgressingWalk::WalkComplete(std::int16_t last, std::int32_t total) {
  next_.WalkComplete(last, total);
}

void ProgressingWalk::WalkLooped(std::int16_t last, std::int32_t total) {
  next_.WalkLooped(last, total);
}

}  // namespace tallyroot
