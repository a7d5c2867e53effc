// The Individual Search scan over the largest file the format allows, 32,767
// individuals, with a criterion no record meets, beside the bare host calls
// that its file access needs: per record one open, read and close of
// INDIV2.DAT, with the scan's own handle opened once around them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>

#include "database/records.h"
#include "search/search_scan.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_console.h"

namespace tallyroot {
namespace {

constexpr std::int32_t kIndividuals = 32767;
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

void ScanWithoutMatch(benchmark::State& state) {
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
BENCHMARK(ScanWithoutMatch)->Unit(benchmark::kMillisecond);

void BareOpenReadClose(benchmark::State& state) {
  const std::string path = LargestDatabase().File("INDIV2.DAT");
  std::array<std::uint8_t, kIndividualRecordLength> buffer{};
  for (auto _ : state) {
    const int scan_handle = open(path.c_str(), kHostOpenFlags);
    benchmark::DoNotOptimize(pread(scan_handle, buffer.data(), buffer.size(), 0));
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
BENCHMARK(BareOpenReadClose)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyroot

BENCHMARK_MAIN();
