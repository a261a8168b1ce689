// Loading and saving month files and loading a year of one kind, each beside
// the time to merely read the same bytes. Prints the ratios at the end; the
// target is NenLoad of a kind within 5x the raw read of its 13 files, and the
// last line says whether it holds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "core/file_io.h"
#include "ledger/month_table.h"
#include "ledger/year_ledger.h"
#include "ratio_reporter.h"
#include "year_folder_generator.h"

namespace fs = std::filesystem;
using namespace tarvelo;

namespace {

fs::path DataDir() { return bench::TemporaryLargestYearFolder(); }
const std::string& DataDirText() { return bench::TemporaryLargestYearFolder(); }

void RawReadMonthFile(benchmark::State& state) {
  const fs::path file = DataDir() / "M-5uri.DAT";
  for (auto _ : state) benchmark::DoNotOptimize(ReadWholeFile(file));
}

void TukiLoadSave(benchmark::State& state) {
  const std::string dir = DataDirText();
  MonthTable t;
  t.FileMonth = "-5";
  t.FileKind = "uri";
  for (auto _ : state) {
    TukiLoad(t, dir, Currency::fromRaw(10500));
    TukiSave(t, dir);
  }
}

void RawReadKind(benchmark::State& state) {
  for (auto _ : state)
    for (int m = 0; m < kMonths; ++m)
      benchmark::DoNotOptimize(ReadWholeFile(DataDir() / MonthFileName(MonthSuffix(m), "shi")));
}

void NenLoadKind(benchmark::State& state) {
  const std::string dir = DataDirText();
  YearLedger year;
  MonthTable table;
  table.FileKind = "shi";
  std::int16_t missing = 0;
  for (auto _ : state) benchmark::DoNotOptimize(NenLoad(year, table, dir, Currency::fromRaw(10500), missing));
}

// The ratios compare the fastest of seven runs of each, as in the view
// benchmarks.
BENCHMARK(RawReadMonthFile)->Unit(benchmark::kMicrosecond)->Apply(bench::FastestOfSeven);
BENCHMARK(TukiLoadSave)->Unit(benchmark::kMicrosecond)->Apply(bench::FastestOfSeven);
BENCHMARK(RawReadKind)->Unit(benchmark::kMicrosecond)->Apply(bench::FastestOfSeven);
BENCHMARK(NenLoadKind)->Unit(benchmark::kMicrosecond)->Apply(bench::FastestOfSeven);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nTukiLoad+TukiSave of one 100-row file / raw read of it: %.2fx\n",
              reporter.ratio("TukiLoadSave", "RawReadMonthFile"));
  const double nen = reporter.ratio("NenLoadKind", "RawReadKind");
  std::printf("NenLoad of one kind / raw read of its 13 files: %.2fx (target: within 5x) %s\n", nen,
              nen <= 5 ? "holds" : "MISSED");
  bench::RemoveTemporaryYearFolder();
  benchmark::Shutdown();
  return 0;
}
