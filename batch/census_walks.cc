#include "batch/census_walks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "pedigree/first_loops.h"
#include "pedigree/snapshot_pedigree_source.h"
#include "pedigree/totals_from_parent.h"
#include "pedigree/walk_pedigree.h"
#include "platform/run_time_error.h"
#include "platform/usable_cores.h"

namespace tallyroot {
namespace {

// Families a worker takes at a time: few enough that one long walk does not
// hold up the rest behind it.
constexpr std::size_t kBatch = 8;
constexpr auto kWaitStep = std::chrono::milliseconds(20);
constexpr std::int32_t kDerivationsBetweenWaits = 4096;

// The people walked, a family at a time: family i is members[starts[i]] up
// to members[starts[i + 1]], flat so that a million families take two
// arrays, not a million vectors.
struct Families {
  std::vector<std::int32_t> members;
  std::vector<std::uint32_t> starts{0};
  [[nodiscard]] std::size_t size() const { return starts.size() - 1; }
};

// Where a census keeps its walks, and the exact ecg of each complete walk
// that a child of one parent takes over, while it still may.
struct Outcomes {
  std::vector<StoredWalk> walks;        // by person number
  std::vector<std::uint32_t> exact_at;  // place plus one in exact, 0: none
  std::vector<DyadicSum> exact;
};

// Walks `rin` into `outcomes`, in `figures`; gives the exact ecg of a
// complete walk.
DyadicSum WalkOf(PedigreeSource& source, PedigreeTables& tables, PedigreeFigures& figures,
                 std::int32_t rin, const std::optional<StemholdLimits>& limits,
                 const FirstLoops* first_loops, Outcomes& outcomes) {
  PedigreeOptions options;
  options.first_loops = first_loops;
  StoredWalk& walk = outcomes.walks[static_cast<std::size_t>(rin)];
  walk.error = 0;
  try {
    WalkPedigree(source, rin, limits, options, tables, figures);
  } catch (const RunTimeError& error) {
    // The row says how its walk ended; the census goes on with the next.
    walk.error = static_cast<std::int16_t>(error.number);
  }
  walk.shareable = walk.error == 0 && figures.totals.ending == WalkEnding::kComplete;
  walk.totals = Store(figures.totals);
  if (!walk.shareable) return {};
  DyadicSum ecg = TotalsOfCompleteWalk(figures).ecg;
  const std::uint32_t exact_at = outcomes.exact_at[static_cast<std::size_t>(rin)];
  if (exact_at != 0) outcomes.exact[exact_at - 1] = ecg;
  return ecg;
}

// Walks the first of `siblings`, who share their parents, and gives the
// others the same outcome. With Stemhold limits every generation past the
// first is the same for each of them and so is where the loop check ends
// it. Without them a loop ends a walk where it first holds someone twice,
// which may be its start: those the walk reached, or all when it reached
// the first, have walks of their own.
void WalkSiblings(PedigreeSource& source, PedigreeTables& tables, PedigreeFigures& figures,
                  std::span<const std::int32_t> siblings,
                  const std::optional<StemholdLimits>& limits, const FirstLoops* first_loops,
                  Outcomes& outcomes) {
  const std::int32_t first = siblings.front();
  const DyadicSum ecg = WalkOf(source, tables, figures, first, limits, first_loops, outcomes);
  const StoredWalk& shared = outcomes.walks[static_cast<std::size_t>(first)];
  // A start who is his own parent ends his walk before it gathers the
  // generation that holds him again, so the tables cannot tell.
  const Parents parents = limits ? Parents{} : source.ParentsOf(first);
  const bool first_reached =
      tables.ReachedInLastWalk(first) || parents[0] == first || parents[1] == first;
  // Those the walk reached are walked after the others have their copy,
  // while the tables still tell who it reached.
  std::vector<std::int32_t> own;
  for (std::size_t i = 1; i < siblings.size(); ++i) {
    if (!limits && (first_reached || tables.ReachedInLastWalk(siblings[i]))) {
      own.push_back(siblings[i]);
      continue;
    }
    const auto slot = static_cast<std::size_t>(siblings[i]);
    outcomes.walks[slot] = shared;
    const std::uint32_t exact_at = outcomes.exact_at[slot];
    if (shared.shareable && exact_at != 0) outcomes.exact[exact_at - 1] = ecg;
  }
  for (const std::int32_t rin : own)
    WalkOf(source, tables, figures, rin, limits, first_loops, outcomes);
}

// Walks each group of siblings of `families` into `outcomes`, a thread per
// core, each with its own source over the one read-only store. `done`
// counts the walks of people the census shows. `loops`: the tree's first
// loops for a census without Stemhold limits.
void WalkOnEveryCore(const CensusSource& census, const FirstLoops* loops, const Families& families,
                     const std::vector<bool>& shown, Outcomes& outcomes, std::int64_t& done,
                     const std::function<void(std::int64_t)>& waiting) {
  if (families.size() == 0) return;
  const std::size_t cores = UsableCores();
  const std::size_t workers = std::min(cores, (families.size() + kBatch - 1) / kBatch);
  std::atomic<std::size_t> next{0};
  std::atomic<std::int64_t> walked{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable ended;
  std::size_t running = workers;
  std::exception_ptr fault;
  const auto work = [&] {
    try {
      const std::unique_ptr<PedigreeSource> source = census.make();
      PedigreeTables tables(census.people);
      // Each walk's figures in turn, their room kept from one to the next.
      PedigreeFigures figures;
      while (!stop) {
        const std::size_t from = next.fetch_add(kBatch);
        if (from >= families.size()) break;
        const std::size_t to = std::min(families.size(), from + kBatch);
        for (std::size_t i = from; i < to && !stop; ++i) {
          const std::span<const std::int32_t> family(families.members.data() + families.starts[i],
                                                     families.starts[i + 1] - families.starts[i]);
          WalkSiblings(*source, tables, figures, family, census.limits, loops, outcomes);
          for (const std::int32_t rin : family) {
            if (shown[static_cast<std::size_t>(rin)]) ++walked;
          }
        }
      }
    } catch (...) {
      // Raised on the census's own thread once every worker has stopped.
      const std::lock_guard lock(mutex);
      if (!fault) fault = std::current_exception();
      stop = true;
    }
    const std::lock_guard lock(mutex);
    --running;
    ended.notify_all();
  };
  std::vector<std::thread> threads;
  // However this thread leaves, the workers stop and are joined first.
  struct Joiner {
    std::atomic<bool>& stop;
    std::vector<std::thread>& threads;
    ~Joiner() {
      stop = true;
      for (std::thread& thread : threads) thread.join();
    }
  } joiner{stop, threads};
  for (std::size_t i = 0; i < workers; ++i) threads.emplace_back(work);
  std::unique_lock lock(mutex);
  while (running > 0) {
    ended.wait_for(lock, kWaitStep);
    lock.unlock();
    waiting(done + walked);
    lock.lock();
  }
  if (fault) std::rethrow_exception(fault);
  // Workers that ended before the first wait still show where they got.
  lock.unlock();
  waiting(done + walked);
  done += walked;
}

}  // namespace

CensusWalks WalkEveryone(const DatabaseSnapshot& snapshot, const std::vector<std::int32_t>& people,
                         const std::function<void(std::int64_t)>& waiting) {
  const CensusSource census{
      [&snapshot] { return std::make_unique<SnapshotPedigreeSource>(snapshot); },
      StemholdLimits{snapshot.highest_rin()}, kStemholdPeople};
  return WalkEveryone(census, people, waiting);
}

CensusWalks WalkEveryone(const CensusSource& census, const std::vector<std::int32_t>& people,
                         const std::function<void(std::int64_t)>& waiting) {
  const std::int32_t highest = people.empty() ? 0 : people.back();
  const auto slots = static_cast<std::size_t>(highest) + 1;
  std::vector<bool> shown(slots, false);
  for (const std::int32_t rin : people) shown[static_cast<std::size_t>(rin)] = true;

  // Who has exactly one valid parent, and which; who could be read.
  std::vector<std::int32_t> one_parent(slots, 0);
  std::vector<std::int32_t> children(slots, 0);
  std::vector<Parents> parents_of(slots, Parents{});
  std::vector<bool> read(slots, false);
  const std::unique_ptr<PedigreeSource> source = census.make();
  for (const std::int32_t rin : people) {
    try {
      const Parents parents = source->ParentsOf(rin);
      parents_of[static_cast<std::size_t>(rin)] = parents;
      read[static_cast<std::size_t>(rin)] = true;
      if ((parents[0] == 0) == (parents[1] == 0)) continue;
      const std::int32_t parent = parents[0] + parents[1];
      if (parent > highest) continue;
      one_parent[static_cast<std::size_t>(rin)] = parent;
      ++children[static_cast<std::size_t>(parent)];
    } catch (const RunTimeError&) {
      // Its own walk raises the same error, and its row says so.
    }
  }
  // Walked: everyone else shown, and every parent taken over that is not
  // (a deleted one); those unread alone, brothers and sisters together.
  Families walked;
  std::vector<std::int32_t> together;
  for (std::int32_t rin = 1; rin <= highest; ++rin) {
    const auto slot = static_cast<std::size_t>(rin);
    if ((!shown[slot] && children[slot] == 0) || one_parent[slot] != 0) continue;
    if (read[slot]) {
      together.push_back(rin);
    } else {
      walked.members.push_back(rin);
      walked.starts.push_back(static_cast<std::uint32_t>(walked.members.size()));
    }
  }
  std::ranges::stable_sort(together, [&](std::int32_t a, std::int32_t b) {
    return parents_of[static_cast<std::size_t>(a)] < parents_of[static_cast<std::size_t>(b)];
  });
  for (std::size_t i = 0; i < together.size(); ++i) {
    walked.members.push_back(together[i]);
    const bool last =
        i + 1 == together.size() || parents_of[static_cast<std::size_t>(together[i + 1])] !=
                                        parents_of[static_cast<std::size_t>(together[i])];
    if (last) walked.starts.push_back(static_cast<std::uint32_t>(walked.members.size()));
  }
  together = {};
  parents_of = {};
  read = {};

  Outcomes outcomes;
  outcomes.walks.resize(slots);
  outcomes.exact_at.assign(slots, 0);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    if (children[slot] == 0) continue;
    outcomes.exact.emplace_back();
    outcomes.exact_at[slot] = static_cast<std::uint32_t>(outcomes.exact.size());
  }
  // Without Stemhold limits each walk would search its ancestry for its
  // first loop; one pass over the tree finds everyone's.
  FirstLoops first_loops;
  if (!census.limits) first_loops = FindFirstLoops(*census.make(), census.people);
  const FirstLoops* loops = census.limits ? nullptr : &first_loops;
  std::int64_t done = 0;
  WalkOnEveryCore(census, loops, walked, shown, outcomes, done, waiting);
  walked = {};

  // Each of one parent from that parent, up its line first; a line that
  // loops back on itself, or reaches a walk that did not end complete, is
  // walked after all.
  enum class State : std::uint8_t { kOpen, kOnLine, kSettled };
  std::vector<State> state(slots, State::kOpen);
  Families again;
  std::vector<std::int32_t> line;
  std::int32_t derived = 0;
  for (const std::int32_t start : people) {
    if (one_parent[static_cast<std::size_t>(start)] == 0) continue;
    if (state[static_cast<std::size_t>(start)] != State::kOpen) continue;
    line = {start};
    state[static_cast<std::size_t>(start)] = State::kOnLine;
    while (!line.empty()) {
      const auto child = static_cast<std::size_t>(line.back());
      const auto parent = static_cast<std::size_t>(one_parent[child]);
      if (one_parent[parent] != 0 && state[parent] == State::kOpen) {
        state[parent] = State::kOnLine;
        line.push_back(static_cast<std::int32_t>(parent));
        continue;
      }
      StoredWalk& outcome = outcomes.walks[child];
      const StoredWalk& above = outcomes.walks[parent];
      // A parent still on the line closes a loop: it has no outcome yet, so
      // nothing to share.
      std::optional<CompleteTotals> complete;
      if (above.shareable) {
        complete = TotalsThroughOneParent(
            {Unstore(above.totals), outcomes.exact[outcomes.exact_at[parent] - 1]},
            census.limits.has_value());
      }
      if (complete) {
        outcome.totals = Store(complete->totals);
        outcome.error = 0;
        outcome.shareable = true;
        if (outcomes.exact_at[child] != 0) {
          outcomes.exact[outcomes.exact_at[child] - 1] = std::move(complete->ecg);
        }
        ++done;
      } else {
        again.members.push_back(static_cast<std::int32_t>(child));
        again.starts.push_back(static_cast<std::uint32_t>(again.members.size()));
      }
      // The parent's exact ecg is kept only while a child may still need it.
      if (--children[parent] == 0) outcomes.exact[outcomes.exact_at[parent] - 1] = DyadicSum();
      state[child] = State::kSettled;
      line.pop_back();
      if (++derived % kDerivationsBetweenWaits == 0) waiting(done);
    }
  }
  WalkOnEveryCore(census, loops, again, shown, outcomes, done, waiting);
  return {people, std::move(outcomes.walks)};
}

}  // namespace tallyroot
