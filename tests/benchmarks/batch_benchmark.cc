// The memory of a count without the screen. Its tally keeps one set of
// 32,768 bits for the generation being listed and one for the whole walk
// (and, with --list, one counter per possible RIN), so its peak heap must
// not grow with a generation's size. BM_BatchCount runs the csv and the json
// --list count on databases whose generations double up to half a million
// entries and reports batch_peak_heap, the heap's peak during one count.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>

#include "app/batch_count.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace {

// Heap use of the whole process; every block carries its size in front.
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

// RIN 1's parents are RINs 2 and 3, and both members of every couple are
// children of the next couple, up to `couples` couples: generation n holds
// 2^(n-1) lines of descent but two different individuals, and the walk lists
// 2^(couples + 1) - 2 entries in all.
std::string CollapsingDatabase(int couples) {
  std::string description = "individual 1\n  parents 1\nmarriage 1 2 3\n";
  for (int couple = 1; couple <= couples; ++couple) {
    const int husband = 2 * couple;
    const int parents = couple + 1;
    for (const int rin : {husband, husband + 1}) {
      description += "individual " + std::to_string(rin) + "\n  surname Walker\n  parents " +
                     std::to_string(parents) + "\n";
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

const testing::TempFolder& Database(int couples) {
  static std::map<int, std::unique_ptr<testing::TempFolder>> folders;
  auto& folder = folders[couples];
  if (!folder) {
    folder = std::make_unique<testing::TempFolder>();
    folder->Build(CollapsingDatabase(couples));
  }
  return *folder;
}

// Output that goes nowhere and allocates nothing.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char* /*bytes*/, std::streamsize count) override { return count; }
};

void BM_BatchCount(benchmark::State& state, BatchFormat format, bool list) {
  const int couples = static_cast<int>(state.range(0));
  BatchCountOptions options;
  options.rin = 1;
  options.database = Database(couples).DatabaseFolder();
  options.format = format;
  options.list = list;
  testing::TestConsole test;
  NullBuffer nowhere;
  std::ostream out(&nowhere);
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use;
    heap_peak = before;
    if (CountWithoutScreen(test.console, options, out, out) != 0) state.SkipWithError("failed");
    peak = std::max(peak, heap_peak - before);
  }
  state.counters["entries"] = benchmark::Counter(static_cast<double>(Entries(couples)),
                                                 benchmark::Counter::kIsIterationInvariantRate);
  state.counters["batch_peak_heap"] = static_cast<double>(peak);
}

// 65534, 262142 and 1048574 list entries, as in the walk's benchmark.
BENCHMARK_CAPTURE(BM_BatchCount, csv, BatchFormat::kCsv, false)
    ->Arg(15)
    ->Arg(17)
    ->Arg(19)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BatchCount, json_list, BatchFormat::kJson, true)
    ->Arg(15)
    ->Arg(17)
    ->Arg(19)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyroot

BENCHMARK_MAIN();
