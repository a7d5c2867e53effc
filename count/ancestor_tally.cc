#include "count/ancestor_tally.h"

#include <algorithm>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"

namespace tallyroot {

std::vector<PersonLines> ListedMembers(const std::vector<PedigreeMember>& members) {
  std::vector<PersonLines> listed;
  listed.reserve(members.size());
  for (const PedigreeMember& member : members) listed.push_back({member.rin, member.lines});
  std::sort(listed.begin(), listed.end(),
            [](const PersonLines& a, const PersonLines& b) { return a.person < b.person; });
  return listed;
}

AncestorTally::AncestorTally(TallySink& sink, PedigreeSource& source, std::int32_t rin,
                             bool listing, bool rank_walls)
    : sink_(sink), engine_(source, rin, rank_walls, tables_, figures_), listing_(listing) {}

void AncestorTally::GenerationComplete(std::int16_t generation, std::int32_t count) {
  // The engine gathers by individual what the list holds by line; other
  // lines than the list's mean the files changed under the walk.
  const bool agrees = generation == 2
                          ? engine_.Start() && figures_.generations.back().lines == count
                          : engine_.FollowParents() == count;
  if (!agrees) RaiseError(kDeviceIoError);
  if (generation != 2) engine_.Accept();

  generation_.clear();
  if (listing_) generation_ = ListedMembers(engine_.members());
  sink_.Generation(figures_.generations.back(), generation_);
}

void AncestorTally::NoParents(std::int32_t /*rin*/) {
  if (engine_.Start()) RaiseError(kDeviceIoError);
  End(WalkEnding::kComplete);
}

void AncestorTally::WalkComplete(std::int16_t /*last*/, std::int32_t /*total*/) {
  End(WalkEnding::kComplete);
}

// The generation being listed when the loop showed is not counted, as the
// report does not count it.
void AncestorTally::WalkLooped(std::int16_t /*last*/, std::int32_t /*total*/) {
  End(WalkEnding::kLoop);
}

const WalkTotals& AncestorTally::Stopped() {
  if (!ended_) {
    ended_ = true;
    engine_.Finish(WalkEnding::kError);
    sink_.Walls(figures_.walls);
  }
  return figures_.totals;
}

void AncestorTally::End(WalkEnding ending) {
  engine_.Finish(ending);
  ended_ = true;
  sink_.Walls(figures_.walls);
  sink_.End(figures_.totals);
}

}  // namespace tallyroot
