// The ancestor walk against the file access it cannot avoid. Each list entry
// costs two record reads, each opening and closing its file; the walk adds
// writing and reading the lists. BM_Walk counts list entries per second,
// BM_BareReads does the same number of open/read/close pairs alone, and the
// ratio of the two is printed at the end. walk_peak_heap shows that the
// walk's memory does not grow with the size of a generation.

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "count/walk_ancestors.h"
#include "database/records.h"
#include "platform/record_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace {

// Heap use of the whole process, so a benchmark can read the peak of one
// walk. Every block carries its size in front of it.
std::atomic<std::size_t> heap_in_use{0};
std::atomic<std::size_t> heap_peak{0};
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

}  // namespace

// The replaced operators pair malloc with free themselves; GCC, seeing the
// free inlined where a new-expression allocated, takes it for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kBlockHeader));
  if (block == nullptr) throw std::bad_alloc();
  std::memcpy(block, &size, sizeof size);
  const std::size_t in_use = heap_in_use += size;
  std::size_t peak = heap_peak;
  while (in_use > peak && !heap_peak.compare_exchange_weak(peak, in_use)) {
  }
  return block + kBlockHeader;
}

void operator delete(void* pointer) noexcept {
  if (pointer == nullptr) return;
  auto* block = static_cast<unsigned char*>(pointer) - kBlockHeader;
  std::size_t size = 0;
  std::memcpy(&size, block, sizeof size);
  heap_in_use -= size;
  std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace tallyroot {
namespace {

constexpr int kIndividuals = 32767;

// A file of 32767 individuals whose ancestry collapses completely: RIN 1's
// parents are RINs 2 and 3, and both members of every couple are children
// of the next couple, up to `couples` couples. Generation n therefore holds
// 2^(n-1) entries, and the walk lists 2^(couples + 1) - 2 in all. The last
// couple's parents' marriage names no one, so that every entry costs the two
// reads, as the bare reads do.
std::string CollapsingDatabase(int couples) {
  std::string description = "individual 1\n  parents 1\nmarriage 1 2 3\n";
  for (int couple = 1; couple <= couples; ++couple) {
    const int husband = 2 * couple;
    const int parents = couple + 1;
    for (const int rin : {husband, husband + 1}) {
      description +=
          "individual " + std::to_string(rin) + "\n  parents " + std::to_string(parents) + "\n";
    }
    const bool last = couple == couples;
    description +=
        "marriage " + std::to_string(parents) + " " +
        (last ? "0 0" : std::to_string(husband + 2) + " " + std::to_string(husband + 3)) + "\n";
  }
  for (int rin = 2 * couples + 2; rin <= kIndividuals; ++rin) {
    description += "individual " + std::to_string(rin) + "\n";
  }
  return description;
}

std::int64_t Entries(int couples) { return (std::int64_t{1} << (couples + 1)) - 2; }

// One database per size, built once.
const testing::TempFolder& Database(int couples) {
  static std::map<int, std::unique_ptr<testing::TempFolder>> folders;
  auto& folder = folders[couples];
  if (!folder) {
    folder = std::make_unique<testing::TempFolder>();
    folder->Build(CollapsingDatabase(couples));
  }
  return *folder;
}

void BM_Walk(benchmark::State& state) {
  const int couples = static_cast<int>(state.range(0));
  const std::string folder = Database(couples).DatabaseFolder();
  testing::TestConsole test;
  IndividualRecord individual;
  MarriageRecord marriage;
  std::size_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test.terminal.Type("x");
    const std::size_t before = heap_in_use;
    heap_peak = before;
    state.ResumeTiming();
    Report report;  // screen only
    WalkAncestors(test.console, report, folder, 1, kIndividuals, 1, individual, marriage);
    peak = std::max(peak, heap_peak - before);
  }
  state.counters["entries"] = benchmark::Counter(static_cast<double>(Entries(couples)),
                                                 benchmark::Counter::kIsIterationInvariantRate);
  state.counters["walk_peak_heap"] = static_cast<double>(peak);
}

// The same number of entries, each one individual and one marriage read with
// their own open and close, and nothing else.
void BM_BareReads(benchmark::State& state) {
  const int couples = static_cast<int>(state.range(0));
  const std::string folder = Database(couples).DatabaseFolder();
  const std::int64_t entries = Entries(couples);
  std::array<std::uint8_t, kIndividualRecordLength> individual{};
  std::array<std::uint8_t, kMarriageRecordLength> marriage{};
  for (auto _ : state) {
    for (std::int64_t entry = 0; entry < entries; ++entry) {
      const std::int64_t rin = 2 + entry % (2 * couples);
      {
        RecordFile file(folder + "INDIV2.DAT", kIndividualRecordLength);
        file.Read(rin + 1, individual);
      }
      {
        RecordFile file(folder + "MARR2.DAT", kMarriageRecordLength);
        file.Read(rin / 2 + 2, marriage);
      }
      benchmark::DoNotOptimize(individual);
      benchmark::DoNotOptimize(marriage);
    }
  }
  state.counters["entries"] = benchmark::Counter(static_cast<double>(entries),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

// 65534, 262142 and 1048574 list entries.
BENCHMARK(BM_Walk)->Arg(15)->Arg(17)->Arg(19)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReads)->Arg(15)->Arg(17)->Arg(19)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of every run, to print the walk's cost as a
// multiple of the bare reads.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      seconds[run.benchmark_name()] =
          run.real_accumulated_time / static_cast<double>(run.iterations);
    }
  }
  std::map<std::string, double> seconds;
};

}  // namespace
}  // namespace tallyroot

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tallyroot::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const int couples : {15, 17, 19}) {
    const std::string size = "/" + std::to_string(couples);
    const auto walk = reporter.seconds.find("BM_Walk" + size);
    const auto bare = reporter.seconds.find("BM_BareReads" + size);
    if (walk == reporter.seconds.end() || bare == reporter.seconds.end()) continue;
    const double entries = static_cast<double>(tallyroot::Entries(couples));
    std::printf("%.0f entries: walk %.0f entries/s, bare reads %.0f entries/s, ratio %.2f\n",
                entries, entries / walk->second, entries / bare->second,
                walk->second / bare->second);
  }
  benchmark::Shutdown();
  return 0;
}
