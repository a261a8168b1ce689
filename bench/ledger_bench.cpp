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
#include "year_folder_generator.h"

namespace fs = std::filesystem;
using namespace tarvelo;

namespace {

const fs::path& DataDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("tarvelo_bench_" + std::to_string(getpid())) / "2003";
    bench::GenerateLargestYearFolder(d);
    return d;
  }();
  return dir;
}

std::string DataDirText() { return DataDir().string() + "/"; }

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

BENCHMARK(RawReadMonthFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(TukiLoadSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawReadKind)->Unit(benchmark::kMicrosecond);
BENCHMARK(NenLoadKind)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of every run so the ratios can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double ratio(const std::string& a, const std::string& b) const {
    auto x = seconds_.find(a), y = seconds_.find(b);
    return x == seconds_.end() || y == seconds_.end() || y->second == 0 ? 0 : x->second / y->second;
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nTukiLoad+TukiSave of one 100-row file / raw read of it: %.2fx\n",
              reporter.ratio("TukiLoadSave", "RawReadMonthFile"));
  const double nen = reporter.ratio("NenLoadKind", "RawReadKind");
  std::printf("NenLoad of one kind / raw read of its 13 files: %.2fx (target: within 5x) %s\n", nen,
              nen <= 5 ? "holds" : "MISSED");
  std::error_code ec;
  fs::remove_all(DataDir().parent_path(), ec);
  benchmark::Shutdown();
  return 0;
}
