// The memory of a print job whose spooler says a lot on its standard error.
// Only the first 4 KB of what it says are ever shown, so the program's heap
// must not grow with how much it writes. BM_ChattySpooler sends one job to
// a spooler that writes 1, 16 and 256 MB to its standard error and then
// refuses the job, and reports spooler_peak_heap, the heap's peak while the
// job is sent and refused, and stderr_held, the bytes its standard error
// still holds when it ends.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/printer/printer.h"
#include "platform/run_time_error.h"
#include "tests/benchmarks/heap_counter.h"
#include "tests/support/temp_folder.h"

namespace tallyroot {
namespace {

constexpr int kTimeLimitMilliseconds = 120'000;

void BM_ChattySpooler(benchmark::State& state) {
  const std::int64_t megabytes = state.range(0);
  const testing::TempFolder temp;
  const std::string command = temp.File("chatty-lp");
  testing::WriteBytes(command, "#!/bin/sh\ncat > /dev/null\nyes 'lp: busy' | head -c " +
                                   std::to_string(megabytes << 20) +
                                   " >&2\n"
                                   "stat -L -c %s /proc/self/fd/2 > '" +
                                   temp.File("held") + "'\nexit 1\n");
  std::filesystem::permissions(command, std::filesystem::perms::owner_all);
  const auto printer = MakeSpoolerPrinter(command, kTimeLimitMilliseconds);
  std::size_t peak = 0;
  for (auto _ : state) {
    printer->Write("report\r\n");
    const std::size_t before = heap_in_use;
    heap_peak = before;
    try {
      printer->EndDocument();
      state.SkipWithError("the spooler took the job");
    } catch (const RunTimeError&) {
      // The refusal, as the spooler was made to answer.
    }
    peak = std::max(peak, heap_peak - before);
  }
  state.SetBytesProcessed(state.iterations() * (megabytes << 20));
  state.counters["spooler_peak_heap"] = static_cast<double>(peak);
  // What stands behind the spooler's standard error once it has said all:
  // a pipe read as it comes holds nothing.
  state.counters["stderr_held"] = std::stod(testing::ReadBytes(temp.File("held")));
}

BENCHMARK(BM_ChattySpooler)
    ->Arg(1)
    ->Arg(16)
    ->Arg(256)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyroot

BENCHMARK_MAIN();
