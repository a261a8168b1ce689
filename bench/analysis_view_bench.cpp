// The two analysis views over the largest legal year folder, each beside
// loading the same files through the ledger reader: a month click of the daily
// profit-and-loss table (the busiest month's three files) and the kind-total
// graph of the yearly trend (the thirteen files of a kind). Target: the view's
// own work adds at most 20 % to the reading, and each click stays far inside
// one frame (16 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "analysis/daily_profit.h"
#include "analysis/trend_figures.h"
#include "ledger/month_table.h"
#include "ledger/year_ledger.h"
#include "ratio_reporter.h"
#include "year_folder_generator.h"

namespace fs = std::filesystem;
using namespace tarvelo;

namespace {

const Currency kFactor = Currency::fromRaw(10500);

fs::path DataDir() { return bench::TemporaryLargestYearFolder(); }
const std::string& DataDirText() { return bench::TemporaryLargestYearFolder(); }

// The month (1..12) whose three files hold the most bytes.
int BusiestMonth() {
  static const int month = [] {
    int best = 1;
    std::uintmax_t most = 0;
    for (int m = 1; m <= 12; ++m) {
      std::uintmax_t bytes = 0;
      for (const char* kind : kDailyKinds) bytes += fs::file_size(DataDir() / MonthFileName(MonthSuffix(m), kind));
      if (bytes > most) most = bytes, best = m;
    }
    return best;
  }();
  return month;
}

// The kind whose thirteen files hold the most bytes.
const char* BusiestKind() {
  static const char* const kind = [] {
    const char* best = kDailyKinds[0];
    std::uintmax_t most = 0;
    for (const char* k : kDailyKinds) {
      std::uintmax_t bytes = 0;
      for (int m = 0; m < kMonths; ++m) bytes += fs::file_size(DataDir() / MonthFileName(MonthSuffix(m), k));
      if (bytes > most) most = bytes, best = k;
    }
    return best;
  }();
  return kind;
}

void ReadDailyMonth(benchmark::State& state) {
  const std::string dir = DataDirText();
  MonthTable table;
  table.FileMonth = MonthSuffix(BusiestMonth());
  for (auto _ : state) {
    for (const char* kind : kDailyKinds) {
      table.FileKind = kind;
      TukiLoad(table, dir, kFactor);
    }
    benchmark::DoNotOptimize(table.MonthTotal);
  }
}

void DailyMonthClick(benchmark::State& state) {
  const std::string dir = DataDirText();
  MonthTable table;
  std::string selMonth;
  for (auto _ : state) benchmark::DoNotOptimize(ShowDailyProfit(table, selMonth, dir, BusiestMonth(), kFactor));
}

void ReadKindYear(benchmark::State& state) {
  const std::string dir = DataDirText();
  YearLedger year;
  MonthTable table;
  table.FileKind = BusiestKind();
  std::int16_t missing = 0;
  for (auto _ : state) benchmark::DoNotOptimize(NenLoad(year, table, dir, kFactor, missing));
}

void KindTotalGraph(benchmark::State& state) {
  const std::string dir = DataDirText();
  YearLedger year;
  MonthTable table;
  table.FileKind = BusiestKind();
  std::int16_t missing = 0;
  for (auto _ : state) {
    NenLoad(year, table, dir, kFactor, missing);
    const TrendValues values = KindTrend(year);
    const KeyFigures key = FindKeyFigures(values, year.YearTotal);
    benchmark::DoNotOptimize(KeyFigureTextsOf(key, year.YearTotal));
    benchmark::DoNotOptimize(TrendBars(values, key.highest));
  }
}

// The ratios compare the fastest of seven runs of each, as in the other view
// benchmarks.
BENCHMARK(ReadDailyMonth)->Unit(benchmark::kMicrosecond)->Apply(bench::FastestOfSeven);
BENCHMARK(DailyMonthClick)->Unit(benchmark::kMicrosecond)->Apply(bench::FastestOfSeven);
BENCHMARK(ReadKindYear)->Unit(benchmark::kMicrosecond)->Apply(bench::FastestOfSeven);
BENCHMARK(KindTotalGraph)->Unit(benchmark::kMicrosecond)->Apply(bench::FastestOfSeven);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double daily = reporter.cpuRatio("DailyMonthClick", "ReadDailyMonth");
  const double trend = reporter.cpuRatio("KindTotalGraph", "ReadKindYear");
  std::printf("\nmonth %d of the daily table: %.2f ms a click; kind \"%s\" total graph: %.2f ms a click (elapsed)\n",
              BusiestMonth(), reporter.seconds("DailyMonthClick") * 1e3, BusiestKind(),
              reporter.seconds("KindTotalGraph") * 1e3);
  std::printf("processor time, daily click / reading its 3 files: %.2fx; kind total graph / reading its 13 files: "
              "%.2fx (target: at most 1.20x each, and each click far below 16 ms)\n",
              daily, trend);
  bench::RemoveTemporaryYearFolder();
  benchmark::Shutdown();
  return 0;
}
