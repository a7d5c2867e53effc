#pragma once

// A main for benchmarks that set the program against the bare host calls it
// cannot avoid. Each pairing runs on its own, its two sides' repetitions
// interleaved in random order: round n is the program's and the floor's
// n-th repetition back to back, so that a slow spell of the machine falls on
// both sides alike. Each side's time is the median of its repetitions, and
// each pair's cost is printed as the ratio of the two medians: of the time a
// user waits, and of the processor time spent (user and system). A shared
// machine can run slower by a third for seconds at a time, which moves a
// median when the slow repetitions come near half of one side's; the median
// of the rounds' own ratios, each taken from two repetitions run side by
// side, is printed beside it.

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

  // The median over the rounds of `program`'s time over `floor`'s; the n-th
  // repetitions of the two ran in the same round.
  double MedianRoundRatio(const std::string& program, const std::string& floor) const {
    const auto program_times = seconds_.find(program);
    const auto floor_times = seconds_.find(floor);
    if (program_times == seconds_.end() || floor_times == seconds_.end()) return 0;
    std::vector<double> ratios;
    const std::size_t rounds = std::min(program_times->second.size(), floor_times->second.size());
    for (std::size_t round = 0; round < rounds; ++round)
      ratios.push_back(program_times->second[round] / floor_times->second[round]);
    return Median(std::move(ratios));
  }

 private:
  using Times = std::map<std::string, std::vector<double>>;

  static double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  }

  static double MedianOf(const Times& all, const std::string& name) {
    const auto found = all.find(name);
    return found == all.end() ? 0 : Median(found->second);
  }

  Times seconds_;
  Times cpu_seconds_;
};

// Runs each pairing on its own, interleaved (unless the command line says
// otherwise), then prints one summary line per pairing that ran. A filter on
// the command line runs what it selects in one go instead.
inline int RunAndCompare(int argc, char** argv, const std::vector<Pairing>& pairings) {
  std::vector<char*> arguments(argv, argv + argc);
  static char interleaved[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleaved);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  MedianReporter reporter;
  const std::string filter = benchmark::GetBenchmarkFilter();
  if (!filter.empty() && filter != "." && filter != "all") {
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    for (const Pairing& pairing : pairings)
      benchmark::RunSpecifiedBenchmarks(&reporter,
                                        "^(" + pairing.program + "|" + pairing.floor + ")(/|$)");
  }
  for (const Pairing& pairing : pairings) {
    const double program = reporter.Median(pairing.program);
    const double floor = reporter.Median(pairing.floor);
    if (program <= 0 || floor <= 0) continue;
    const double cpu_ratio =
        reporter.MedianCpu(pairing.program) / reporter.MedianCpu(pairing.floor);
    std::printf(
        "%s: %.0f %s, medians of %zu and %zu repetitions: program %.0f/s, floor %.0f/s, "
        "ratio %.3f (processor time %.3f; median of the rounds' ratios %.3f)\n",
        pairing.program.c_str(), pairing.items, pairing.item_name.c_str(),
        reporter.Repetitions(pairing.program), reporter.Repetitions(pairing.floor),
        pairing.items / program, pairing.items / floor, program / floor, cpu_ratio,
        reporter.MedianRoundRatio(pairing.program, pairing.floor));
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace tallyroot::benchmarks
