// The credit tab's two readings on the largest legal year folder, each beside
// loading the same files through the ledger reader: choosing an item (the 13
// files of its kind) and the totals of all credit items (all 39 files). The
// view's own work may add at most 20 % to the reading, and each click must
// stay far inside one frame (16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

#include "credit/credit_table.h"
#include "credit/credit_totals.h"
#include "ledger/month_table.h"
#include "ratio_reporter.h"
#include "year_folder_generator.h"

namespace fs = std::filesystem;
using namespace tarvelo;

namespace {

const Currency kFactor = Currency::fromRaw(10500);
constexpr const char* kKinds[] = {"uri", "shi", "kei"};

const std::string& DataDirText() { return bench::TemporaryLargestYearFolder(); }

void LoadKind(MonthTable& t, const std::string& dir, const char* kind) {
  t.FileKind = kind;
  for (int m = 0; m < kMonths; ++m) {
    t.FileMonth = MonthSuffix(m);
    TukiLoad(t, dir, kFactor);
  }
}

void LedgerReadOfOneKind(benchmark::State& state) {
  const std::string dir = DataDirText();
  MonthTable t;
  for (auto _ : state) {
    LoadKind(t, dir, "uri");
    benchmark::DoNotOptimize(t.MonthTotal);
  }
}

void ChooseItem(benchmark::State& state) {
  const std::string dir = DataDirText();
  MonthTable t;
  for (auto _ : state) benchmark::DoNotOptimize(LoadCreditTable(t, dir, "uri", 50, kFactor));
}

void LedgerReadOfAllFiles(benchmark::State& state) {
  const std::string dir = DataDirText();
  MonthTable t;
  for (auto _ : state) {
    for (const char* kind : kKinds) LoadKind(t, dir, kind);
    benchmark::DoNotOptimize(t.MonthTotal);
  }
}

void ShowTotals(benchmark::State& state) {
  const std::string dir = DataDirText();
  MonthTable t;
  for (auto _ : state) benchmark::DoNotOptimize(LoadCreditTotals(t, dir, kFactor));
}

// The ratios compare the fastest of seven runs of each.
BENCHMARK(LedgerReadOfOneKind)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);
BENCHMARK(ChooseItem)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);
BENCHMARK(LedgerReadOfAllFiles)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);
BENCHMARK(ShowTotals)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nProcessor time per click: choose item %.3f ms, totals %.3f ms (one frame: 16 ms)\n",
              reporter.cpuSeconds("ChooseItem") * 1e3, reporter.cpuSeconds("ShowTotals") * 1e3);
  std::printf("Choose item / ledger read of its 13 files: %.2fx; totals / ledger read of the 39 files: %.2fx "
              "(target: each within 1.20x)\n",
              reporter.cpuRatio("ChooseItem", "LedgerReadOfOneKind"), reporter.cpuRatio("ShowTotals", "LedgerReadOfAllFiles"));
  bench::RemoveTemporaryYearFolder();
  benchmark::Shutdown();
  return 0;
}
