#pragma once

// A main for benchmarks that set the program against the bare host calls it
// cannot avoid. Repetitions of every benchmark run interleaved in random
// order, so that a slow spell of the machine falls on both sides alike; each
// benchmark's time is the median of its repetitions, and each pair's cost is
// printed as the ratio of the two medians: of the time a user waits, and of
// the processor time spent (user and system), which a busy machine disturbs
// less.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tallyroot::benchmarks {

// One line of the summary: the program's benchmark, the floor's, and what
// one iteration of either handles (entries, records), for the rates.
struct Pairing {
  std::string program;
  std::string floor;
  double items;
  std::string item_name;
};

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      const auto iterations = static_cast<double>(run.iterations);
      seconds_[name].push_back(run.real_accumulated_time / iterations);
      cpu_seconds_[name].push_back(run.cpu_accumulated_time / iterations);
    }
  }

  // The median time of one iteration of `name`, or 0 when it did not run.
  double Median(const std::string& name) const { return MedianOf(seconds_, name); }
  double MedianCpu(const std::string& name) const { return MedianOf(cpu_seconds_, name); }

  std::size_t Repetitions(const std::string& name) const {
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? 0 : found->second.size();
  }

 private:
  using Times = std::map<std::string, std::vector<double>>;

  static double MedianOf(const Times& all, const std::string& name) {
    const auto found = all.find(name);
    if (found == all.end() || found->second.empty()) return 0;
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  }

  Times seconds_;
  Times cpu_seconds_;
};

// Runs the benchmarks interleaved (unless the command line says otherwise)
// and prints one summary line per pairing that ran.
inline int RunAndCompare(int argc, char** argv, const std::vector<Pairing>& pairings) {
  std::vector<char*> arguments(argv, argv + argc);
  static char interleaved[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleaved);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Pairing& pairing : pairings) {
    const double program = reporter.Median(pairing.program);
    const double floor = reporter.Median(pairing.floor);
    if (program <= 0 || floor <= 0) continue;
    const double cpu_ratio =
        reporter.MedianCpu(pairing.program) / reporter.MedianCpu(pairing.floor);
    std::printf(
        "%s: %.0f %s, medians of %zu and %zu repetitions: program %.0f/s, floor %.0f/s, "
        "ratio %.3f (processor time %.3f)\n",
        pairing.program.c_str(), pairing.items, pairing.item_name.c_str(),
        reporter.Repetitions(pairing.program), reporter.Repetitions(pairing.floor),
        pairing.items / program, pairing.items / floor, program / floor, cpu_ratio);
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace tallyroot::benchmarks
