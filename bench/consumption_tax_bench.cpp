// Opening the window "消費税の計算" over the largest year folder the program
// accepts, beside reading its 39 month files through the ledger reader. What
// is timed is what opening the window computes (the settings and the books
// read, the year's figures per rate, the return under every method, the
// texts and the item list), not the painting. Target: at most twice the
// reading.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "ledger/consumption_tax_settings.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"
#include "ledger/settings.h"
#include "ratio_reporter.h"
#include "settlement/consumption_tax_return.h"
#include "settlement/consumption_tax_sheet.h"
#include "settlement/consumption_tax_year.h"
#include "settlement/item_rows.h"
#include "settlement/statement.h"
#include "year_folder_generator.h"

namespace fs = std::filesystem;
using namespace tarvelo;

namespace {

constexpr int kYear = 2026;

// The generated folder with the settings a busy shop has: a business class,
// every tenth sales item of another class, every fifth purchases and
// expenses item bought without a registration number; and a third of the
// items at the reduced rate, which changes in October.
struct Folder {
  std::string dir;
  TaxRates rates;
};

const Folder& TheFolder() {
  static const Folder folder = [] {
    const std::string dir = bench::TemporaryLargestYearFolder();
    const SettlementLedgers books = ReadSettlementLedgers(dir);
    ConsumptionTaxSettings settings;
    settings.businessClass = 2;
    ReducedRateSettings reduced;
    SetReducedRateFrom(reduced, 10, Currency::fromInt(5));
    for (int k = 0; k < kStatementKinds; ++k) {
      for (std::size_t r = 0; r < books[k].rows.size(); ++r) {
        const ItemKey item = KeyOf(StatementKindCode(k), books[k].rows[r].name);
        if (r % 3 == 0) reduced.items.insert(item);
        if (k == kSalesKind && r % 10 == 0) settings.salesClass[item.name] = 1 + static_cast<int>(r / 10) % 6;
        if (k != kSalesKind && r % 5 == 0) settings.unregistered.insert(item);
      }
    }
    WriteConsumptionTaxSettings(dir, settings);
    return Folder{dir, TaxRates(Currency::fromInt(10), TaxFactorOf(Currency::fromInt(10)), reduced)};
  }();
  return folder;
}

// The 39 files read and parsed by the ledger reader, nothing computed.
void LedgerReadOf39Files(benchmark::State& state) {
  const std::string& dir = TheFolder().dir;
  for (auto _ : state) {
    for (const char* kind : {"uri", "shi", "kei"}) {
      for (int m = 0; m < kMonths; ++m) {
        const fs::path path = MonthFilePath(dir, MonthSuffix(m), kind);
        benchmark::DoNotOptimize(ParseMonthFile(*ReadWholeFile(path), path.filename().string()));
      }
    }
  }
}

// What opening the window computes before it paints.
void ConsumptionTaxWindowOpening(benchmark::State& state) {
  const Folder& folder = TheFolder();
  for (auto _ : state) {
    const ConsumptionTaxSettings settings = ReadConsumptionTaxSettings(folder.dir);
    const SettlementLedgers books = ReadSettlementLedgers(folder.dir);
    const ConsumptionTaxYear year = ConsumptionTaxYearOf(books, folder.rates, settings, kYear);
    benchmark::DoNotOptimize(SheetOf(year, ComputeReturn(year), settings));
    benchmark::DoNotOptimize(ItemsOfBooks(books));
  }
}

BENCHMARK(LedgerReadOf39Files)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);
BENCHMARK(ConsumptionTaxWindowOpening)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ratio = reporter.ratio("ConsumptionTaxWindowOpening", "LedgerReadOf39Files");
  const double opening = reporter.seconds("ConsumptionTaxWindowOpening");
  bench::RemoveTemporaryYearFolder();
  benchmark::Shutdown();
  std::printf("\nConsumption tax window opening / ledger read of the 39 month files: %.2fx (target: at most 2.00x); "
              "opening %.2f ms by the clock\n",
              ratio, opening * 1000);
  return 0;
}
