#include "batch/census_walks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "pedigree/snapshot_pedigree_source.h"
#include "pedigree/totals_from_parent.h"
#include "pedigree/walk_pedigree.h"
#include "platform/run_time_error.h"

namespace tallyroot {
namespace {

// Families a worker takes at a time: few enough that one long walk does not
// hold up the rest behind it.
constexpr std::size_t kBatch = 8;
constexpr auto kWaitStep = std::chrono::milliseconds(20);
constexpr std::int32_t kDerivationsBetweenWaits = 4096;

struct Outcome {
  CompleteTotals complete;  // ecg exact only when shareable
  int error = 0;
  bool shareable = false;  // ended complete: a child may take it over
};

Outcome WalkOf(PedigreeSource& source, PedigreeTables& tables, std::int32_t rin,
               std::int32_t highest_rin) {
  PedigreeFigures figures;
  Outcome outcome;
  try {
    WalkPedigree(source, rin, highest_rin, PedigreeOptions{}, tables, figures);
  } catch (const RunTimeError& error) {
    // The row says how its walk ended; the census goes on with the next.
    outcome.error = error.number;
  }
  outcome.shareable = outcome.error == 0 && figures.totals.ending == WalkEnding::kComplete;
  outcome.complete =
      outcome.shareable ? TotalsOfCompleteWalk(figures) : CompleteTotals{figures.totals, {}};
  return outcome;
}

// Walks the first of `siblings`, who share their parents, and gives the
// others the same outcome unless the walk reached one of them or the first:
// the start of a walk counts only where it is reached again, so brothers
// and sisters outside their own ancestry have one walk.
void WalkSiblings(PedigreeSource& source, PedigreeTables& tables,
                  const std::vector<std::int32_t>& siblings, std::int32_t highest_rin,
                  std::vector<Outcome>& outcomes) {
  const std::int32_t first = siblings.front();
  Outcome& shared = outcomes[static_cast<std::size_t>(first)];
  shared = WalkOf(source, tables, first, highest_rin);
  std::vector<std::int32_t> own;
  const bool first_reached = tables.ReachedInLastWalk(first);
  for (std::size_t i = 1; i < siblings.size(); ++i) {
    if (first_reached || tables.ReachedInLastWalk(siblings[i])) {
      own.push_back(siblings[i]);
    } else {
      outcomes[static_cast<std::size_t>(siblings[i])] = shared;
    }
  }
  for (const std::int32_t rin : own) {
    outcomes[static_cast<std::size_t>(rin)] = WalkOf(source, tables, rin, highest_rin);
  }
}

// Walks each group of siblings of `families` into `outcomes`, a thread per
// core, each with its own source over the one read-only store. `done`
// counts the walks of people the census shows.
void WalkOnEveryCore(const CensusSource& census,
                     const std::vector<std::vector<std::int32_t>>& families,
                     const std::vector<bool>& shown, std::vector<Outcome>& outcomes,
                     std::int64_t& done, const std::function<void(std::int64_t)>& waiting) {
  if (families.empty()) return;
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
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
      while (!stop) {
        const std::size_t from = next.fetch_add(kBatch);
        if (from >= families.size()) break;
        const std::size_t to = std::min(families.size(), from + kBatch);
        for (std::size_t i = from; i < to && !stop; ++i) {
          WalkSiblings(*source, tables, families[i], census.highest_rin, outcomes);
          for (const std::int32_t rin : families[i]) {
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

std::vector<CensusWalk> WalkEveryone(const DatabaseSnapshot& snapshot,
                                     const std::vector<std::int32_t>& people,
                                     const std::function<void(std::int64_t)>& waiting) {
  const CensusSource census{
      [&snapshot] { return std::make_unique<SnapshotPedigreeSource>(snapshot); },
      snapshot.highest_rin(), kStemholdPeople};
  return WalkEveryone(census, people, waiting);
}

std::vector<CensusWalk> WalkEveryone(const CensusSource& census,
                                     const std::vector<std::int32_t>& people,
                                     const std::function<void(std::int64_t)>& waiting) {
  const std::int32_t highest = people.empty() ? 0 : people.back();
  const auto slots = static_cast<std::size_t>(highest) + 1;
  std::vector<bool> shown(slots, false);
  for (const std::int32_t rin : people) shown[static_cast<std::size_t>(rin)] = true;

  // Who has exactly one valid parent, and which.
  std::vector<std::int32_t> one_parent(slots, 0);
  std::vector<std::int32_t> children(slots, 0);
  std::vector<std::optional<Parents>> parents_of(slots);
  const std::unique_ptr<PedigreeSource> source = census.make();
  for (const std::int32_t rin : people) {
    try {
      const Parents parents = source->ParentsOf(rin);
      parents_of[static_cast<std::size_t>(rin)] = parents;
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
  // (a deleted one), brothers and sisters together.
  std::map<Parents, std::vector<std::int32_t>> siblings;
  std::vector<std::vector<std::int32_t>> walked;
  for (std::int32_t rin = 1; rin <= highest; ++rin) {
    const auto slot = static_cast<std::size_t>(rin);
    if ((!shown[slot] && children[slot] == 0) || one_parent[slot] != 0) continue;
    if (parents_of[slot]) {
      siblings[*parents_of[slot]].push_back(rin);
    } else {
      walked.push_back({rin});
    }
  }
  for (auto& [parents, family] : siblings) walked.push_back(std::move(family));
  std::vector<Outcome> outcomes(slots);
  std::int64_t done = 0;
  WalkOnEveryCore(census, walked, shown, outcomes, done, waiting);

  // Each of one parent from that parent, up its line first; a line that
  // loops back on itself, or reaches a walk that did not end complete, is
  // walked after all.
  enum class State : std::uint8_t { kOpen, kOnLine, kSettled };
  std::vector<State> state(slots, State::kOpen);
  std::vector<std::int32_t> again;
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
      Outcome& outcome = outcomes[child];
      const Outcome& above = outcomes[parent];
      // A parent still on the line closes a loop: it has no outcome yet, so
      // nothing to share.
      std::optional<CompleteTotals> complete;
      if (above.shareable) complete = TotalsThroughOneParent(above.complete);
      if (complete) {
        outcome.complete = std::move(*complete);
        outcome.shareable = true;
        ++done;
      } else {
        again.push_back(static_cast<std::int32_t>(child));
      }
      // The parent's exact ecg is kept only while a child may still need it.
      if (--children[parent] == 0) outcomes[parent].complete.ecg = DyadicSum();
      state[child] = State::kSettled;
      line.pop_back();
      if (++derived % kDerivationsBetweenWaits == 0) waiting(done);
    }
  }
  std::vector<std::vector<std::int32_t>> alone;
  alone.reserve(again.size());
  for (const std::int32_t rin : again) alone.push_back({rin});
  WalkOnEveryCore(census, alone, shown, outcomes, done, waiting);

  std::vector<CensusWalk> walks;
  walks.reserve(people.size());
  for (const std::int32_t rin : people) {
    const Outcome& outcome = outcomes[static_cast<std::size_t>(rin)];
    walks.push_back({outcome.complete.totals, outcome.error});
  }
  return walks;
}

}  // namespace tallyroot
