// One person's walk in memory, as the census makes it, against the list
// walk of a single count, on a pedigree that collapses completely: at 19
// couples the list walk lists 1,048,574 entries, two record reads each,
// while the in-memory walk takes each generation's two different
// individuals once. BM_MemoryWalk includes reading the snapshot of the
// database; memory_walk_peak_heap is the heap it needs. The medians and
// their ratio are printed at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "count/ancestor_tally.h"
#include "count/walk_ancestors.h"
#include "database/snapshot.h"
#include "pedigree/record_pedigree_source.h"
#include "pedigree/snapshot_pedigree_source.h"
#include "pedigree/walk_pedigree.h"
#include "tests/benchmarks/collapsing_family.h"
#include "tests/benchmarks/heap_counter.h"
#include "tests/benchmarks/median_ratio.h"

namespace tallyroot {
namespace {

// The figures go nowhere: only the walk is timed.
class NoOutput final : public TallySink {
 public:
  void Generation(const GenerationFigures& /*figures*/,
                  const std::vector<PersonLines>& /*individuals*/) override {}
  void End(const WalkTotals& totals) override { benchmark::DoNotOptimize(totals.lines); }
};

// The walk of --count 1 --format json: the lists, with the engine beside.
void BM_ListWalk(benchmark::State& state) {
  const std::string folder = Database(static_cast<int>(state.range(0))).DatabaseFolder();
  for (auto _ : state) {
    NoOutput sink;
    IndividualRecord individual;
    MarriageRecord marriage;
    RecordPedigreeSource source(folder, kIndividuals, individual, marriage);
    AncestorTally tally(sink, source, 1, false, false);
    IndividualRecord ancestor;
    MarriageRecord ancestor_marriage;
    WalkAncestors(tally, folder, 1, kIndividuals, 1, ancestor, ancestor_marriage);
  }
}

// The census's walk of the same person, the database read whole first.
void BM_MemoryWalk(benchmark::State& state) {
  const std::string folder = Database(static_cast<int>(state.range(0))).DatabaseFolder();
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use;
    heap_peak = before;
    const DatabaseSnapshot snapshot(folder);
    SnapshotPedigreeSource source(snapshot);
    PedigreeFigures figures;
    WalkPedigree(source, 1, snapshot.highest_rin(), PedigreeOptions{}, figures);
    benchmark::DoNotOptimize(figures.totals.lines);
    peak = std::max(peak, heap_peak - before);
  }
  state.counters["memory_walk_peak_heap"] = static_cast<double>(peak);
}

}  // namespace
}  // namespace tallyroot

int main(int argc, char** argv) {
  std::vector<tallyroot::benchmarks::Pairing> pairings;
  // 65534 and 1048574 list entries; a list walk of the larger takes seconds.
  for (const int couples : {15, 19}) {
    benchmark::RegisterBenchmark("BM_ListWalk", tallyroot::BM_ListWalk)
        ->Arg(couples)
        ->Iterations(1)
        ->Repetitions(couples >= 19 ? 3 : 11)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MemoryWalk", tallyroot::BM_MemoryWalk)
        ->Arg(couples)
        ->Iterations(1)
        ->Repetitions(21)
        ->Unit(benchmark::kMillisecond);
    const std::string size = "/" + std::to_string(couples);
    // The "floor" of the summary line is the in-memory walk: its ratio is
    // how many times longer the list walk takes.
    pairings.push_back({"BM_ListWalk" + size, "BM_MemoryWalk" + size,
                        static_cast<double>(tallyroot::Entries(couples)), "list entries"});
  }
  return tallyroot::benchmarks::RunAndCompare(argc, argv, pairings);
}
