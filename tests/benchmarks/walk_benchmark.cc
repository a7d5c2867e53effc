// The ancestor walk against the file access it cannot avoid. Each list entry
// costs two record reads, each opening and closing its file; the walk adds
// writing and reading the lists and its screen output. BM_Walk runs the real
// walk on the headless terminal, BM_Floor makes the same open, read and close
// calls of the host and nothing else; the ratio of their medians is printed
// at the end. walk_peak_heap shows that the walk's memory does not grow with
// the size of a generation, allocations_per_entry that its reads allocate
// nothing.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "count/walk_ancestors.h"
#include "database/records.h"
#include "tests/benchmarks/collapsing_family.h"
#include "tests/benchmarks/heap_counter.h"
#include "tests/benchmarks/median_ratio.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

// The flags of the program's own open of a record file.
constexpr int kHostOpenFlags = O_RDWR | O_CLOEXEC | O_NOCTTY;

// Repetitions per size: as many as a few minutes allow, since one repetition
// on a shared machine moves by ten per cent or more; a walk of a million
// entries takes seconds.
int Repetitions(int couples) {
  if (couples >= 19) return 11;
  return couples >= 17 ? 21 : 31;
}

void BM_Walk(benchmark::State& state) {
  const int couples = static_cast<int>(state.range(0));
  const std::string folder = Database(couples).DatabaseFolder();
  testing::TestConsole test;
  IndividualRecord individual;
  MarriageRecord marriage;
  std::size_t peak = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test.terminal.Type("x");
    const std::size_t before = heap_in_use;
    heap_peak = before;
    const std::size_t allocations_before = heap_allocations;
    state.ResumeTiming();
    Report report;  // screen only
    WalkAncestors(test.console, report, folder, 1, kIndividuals, 1, individual, marriage);
    peak = std::max(peak, heap_peak - before);
    allocations = std::max(allocations, heap_allocations - allocations_before);
  }
  state.counters["entries"] = benchmark::Counter(static_cast<double>(Entries(couples)),
                                                 benchmark::Counter::kIsIterationInvariantRate);
  state.counters["walk_peak_heap"] = static_cast<double>(peak);
  state.counters["allocations_per_entry"] =
      static_cast<double>(allocations) / static_cast<double>(Entries(couples));
}

// The floor: the same number of entries, each an open, a read at the
// record's offset and a close of INDIV2.DAT and then of MARR2.DAT, by the
// folder's path as typed. No code of the program's takes part.
void BM_Floor(benchmark::State& state) {
  const int couples = static_cast<int>(state.range(0));
  const std::string individuals = Database(couples).File("INDIV2.DAT");
  const std::string marriages = Database(couples).File("MARR2.DAT");
  const std::int64_t entries = Entries(couples);
  std::array<std::uint8_t, kIndividualRecordLength> individual{};
  std::array<std::uint8_t, kMarriageRecordLength> marriage{};
  for (auto _ : state) {
    for (std::int64_t entry = 0; entry < entries; ++entry) {
      // Individual rin is record rin + 1, its parents' marriage rin / 2 + 1
      // record rin / 2 + 2.
      const std::int64_t rin = 2 + entry % (2 * couples);
      const int individual_file = open(individuals.c_str(), kHostOpenFlags);
      benchmark::DoNotOptimize(pread(individual_file, individual.data(), individual.size(),
                                     rin * kIndividualRecordLength));
      close(individual_file);
      const int marriage_file = open(marriages.c_str(), kHostOpenFlags);
      benchmark::DoNotOptimize(pread(marriage_file, marriage.data(), marriage.size(),
                                     (rin / 2 + 1) * kMarriageRecordLength));
      close(marriage_file);
    }
  }
  state.counters["entries"] = benchmark::Counter(static_cast<double>(entries),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace
}  // namespace tallyroot

int main(int argc, char** argv) {
  std::vector<tallyroot::benchmarks::Pairing> pairings;
  // 65534, 262142 and 1048574 list entries.
  for (const int couples : {15, 17, 19}) {
    for (const auto& [name, function] :
         {std::pair{"BM_Walk", &tallyroot::BM_Walk}, std::pair{"BM_Floor", &tallyroot::BM_Floor}}) {
      benchmark::RegisterBenchmark(name, function)
          ->Arg(couples)
          ->Iterations(1)
          ->Repetitions(tallyroot::Repetitions(couples))
          ->Unit(benchmark::kMillisecond);
    }
    const std::string size = "/" + std::to_string(couples);
    pairings.push_back({"BM_Walk" + size, "BM_Floor" + size,
                        static_cast<double>(tallyroot::Entries(couples)), "list entries"});
  }
  return tallyroot::benchmarks::RunAndCompare(argc, argv, pairings);
}
