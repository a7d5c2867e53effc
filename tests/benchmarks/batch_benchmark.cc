// The memory of a count without the screen. Its tally keeps an entry per
// different individual of a generation, two tables of 32,768 16-bit places
// and a set of 32,768 bits for the whole walk (and, with --list, one counter
// per possible RIN), so its peak heap must not grow with a generation's
// number of lines. BM_BatchCount runs the csv and the json
// --list count on databases whose generations double up to half a million
// entries and reports batch_peak_heap, the heap's peak during one count.

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "batch/batch_count.h"
#include "tests/benchmarks/collapsing_family.h"
#include "tests/benchmarks/heap_counter.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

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
  ProgressLine hidden(out, false);
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use;
    heap_peak = before;
    if (CountWithoutScreen(test.console, options, out, out, hidden) != 0)
      state.SkipWithError("failed");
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
