// The Individual Search scan over the largest file the format allows, 32,767
// individuals, with a criterion no record meets, beside its floor: the bare
// host calls its file access needs and nothing of the program's. The scan
// holds INDIV2.DAT open throughout (one open, the header read and a length
// query) and opens, reads and closes it again for every record. The ratio of
// the medians of interleaved repetitions is printed at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>

#include "database/records.h"
#include "search/search_scan.h"
#include "tests/benchmarks/median_ratio.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

constexpr std::int32_t kIndividuals = 32767;
constexpr int kRepetitions = 51;
// The flags of the program's own open of a record file.
constexpr int kHostOpenFlags = O_RDWR | O_CLOEXEC | O_NOCTTY;

// INDIV2.DAT written directly, far quicker than the builder at this size:
// the header, then every individual with surname node 1.
const testing::TempFolder& LargestDatabase() {
  static const testing::TempFolder folder;
  static const bool written = [] {
    std::string file(static_cast<std::size_t>(kIndividuals + 1) * kIndividualRecordLength, '\0');
    file.replace(1, 10, "     32767");
    for (std::size_t rin = 1; rin <= kIndividuals; ++rin) file[rin * kIndividualRecordLength] = 1;
    testing::WriteBytes(folder.File("INDIV2.DAT"), file);
    testing::WriteBytes(folder.File("NAME2.DAT"),
                        std::string(std::size_t{2} * kNameNodeLength, '\0'));
    return true;
  }();
  benchmark::DoNotOptimize(written);
  return folder;
}

void BM_Scan(benchmark::State& state) {
  const testing::TempFolder& folder = LargestDatabase();
  testing::TestConsole t;
  SearchCriteria criteria;
  criteria.nodes[0] = 2;
  IndividualRecord record;
  for (auto _ : state) {
    std::int32_t result = 0;
    ScanIndividuals(t.console, folder.DatabaseFolder(), criteria, result, {7, 1}, {14, 4}, record);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations() * kIndividuals);
}

void BM_Floor(benchmark::State& state) {
  const std::string path = LargestDatabase().File("INDIV2.DAT");
  std::array<std::uint8_t, kIndividualRecordLength> buffer{};
  for (auto _ : state) {
    const int scan_handle = open(path.c_str(), kHostOpenFlags);
    benchmark::DoNotOptimize(pread(scan_handle, buffer.data(), buffer.size(), 0));
    struct stat status {};
    benchmark::DoNotOptimize(fstat(scan_handle, &status));
    for (off_t rin = 1; rin <= kIndividuals; ++rin) {
      const int handle = open(path.c_str(), kHostOpenFlags);
      benchmark::DoNotOptimize(
          pread(handle, buffer.data(), buffer.size(), rin * kIndividualRecordLength));
      close(handle);
    }
    close(scan_handle);
  }
  state.SetItemsProcessed(state.iterations() * kIndividuals);
}

}  // namespace
}  // namespace tallyroot

int main(int argc, char** argv) {
  for (const auto& [name, function] :
       {std::pair{"BM_Scan", &tallyroot::BM_Scan}, std::pair{"BM_Floor", &tallyroot::BM_Floor}}) {
    benchmark::RegisterBenchmark(name, function)
        ->Iterations(1)
        ->Repetitions(tallyroot::kRepetitions)
        ->Unit(benchmark::kMillisecond);
  }
  return tallyroot::benchmarks::RunAndCompare(
      argc, argv, {{"BM_Scan", "BM_Floor", tallyroot::kIndividuals, "individuals"}});
}
