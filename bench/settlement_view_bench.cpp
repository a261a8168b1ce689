// The settlement display over the largest year folder the program accepts,
// beside loading the same 36 month files (January .. December of the three
// kinds) through the ledger reader. Target: the display's own work adds at
// most 20 % to that reading, and the whole click stays far inside one frame
// (16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "core/file_io.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"
#include "settlement/statement.h"
#include "settlement/statement_page_lines.h"
#include "settlement/statement_screen.h"
#include "ratio_reporter.h"
#include "year_folder_generator.h"

namespace fs = std::filesystem;
using namespace tarvelo;

namespace {

const Currency kFactor = Currency::fromRaw(10500);

const std::string& DataDirText() { return bench::TemporaryLargestYearFolder(); }

// The 36 files read and parsed by the ledger reader, nothing computed.
void LedgerReadOf36Files(benchmark::State& state) {
  const std::string dir = DataDirText();
  for (auto _ : state) {
    for (int k = 0; k < kStatementKinds; ++k) {
      for (int m = 1; m <= kStatementMonths; ++m) {
        const fs::path path = MonthFilePath(dir, MonthSuffix(m), StatementKindCode(k));
        benchmark::DoNotOptimize(ParseMonthFile(*ReadWholeFile(path), path.filename().string()));
      }
    }
  }
}

// What a click of "表　示" computes: the files read, the statement and the
// texts of every cell and list line.
void SettlementDisplay(benchmark::State& state) {
  const std::string dir = DataDirText();
  for (auto _ : state) {
    const Statement s = ComputeStatement(ReadSettlementLedgers(dir), kFactor);
    benchmark::DoNotOptimize(ScreenOf(s));
  }
}

// The printed page's lines from a statement already shown.
void SettlementPageLines(benchmark::State& state) {
  const Statement s = ComputeStatement(ReadSettlementLedgers(DataDirText()), kFactor);
  SettlementPageInput input;
  input.yearFolder = "2003";
  input.date = "2003/12/31";
  for (auto _ : state) benchmark::DoNotOptimize(SettlementPage(s, input));
}

// The ratio compares the fastest of seven runs of each.
BENCHMARK(LedgerReadOf36Files)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);
BENCHMARK(SettlementDisplay)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);
BENCHMARK(SettlementPageLines)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double reading = reporter.seconds("LedgerReadOf36Files");
  const double display = reporter.seconds("SettlementDisplay");
  const double displayCpu = reporter.cpuSeconds("SettlementDisplay");
  const double ratio = reading > 0 ? display / reading : 0;
  bench::RemoveTemporaryYearFolder();
  benchmark::Shutdown();
  // The fastest repetitions by the clock; the processor time is the display's
  // own work, whatever else the machine does meanwhile.
  std::printf("\nSettlement display / ledger read of its 36 files: %.2fx (target: at most 1.20x); "
              "display %.2f ms by the clock, %.2f ms of processor time (target: far inside one frame, 16 ms)\n",
              ratio, display * 1000, displayCpu * 1000);
  return 0;
}
