// The income statement form's window and its journal for the accountant on
// the largest year folder the program accepts, each beside reading the
// year's 39 month files through the ledger reader. Target: opening the
// window (reading the books and the headings, computing the lines) and
// making the journal (reading the books, producing the bytes of its lines)
// each take at most twice that reading.
// The journal's target is for a real year's lines: one per item and day with
// an amount, and the receipts and payments of the credit items once a month
// on their closing day (about 112,000 lines), so it is measured on that
// folder. Beside it, for information, the journal of the folder whose credit
// items are settled on every day (about 167,000 lines). The journal's two
// parts, reading the books day by day and making the lines, are also shown
// on their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "ledger/heading_settings.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"
#include "settlement/accountant_journal.h"
#include "settlement/income_statement.h"
#include "ratio_reporter.h"
#include "year_folder_generator.h"

namespace fs = std::filesystem;
using namespace tarvelo;

namespace {

using bench::Settling;

const std::string& DataDirText(Settling settling = Settling::EveryDay) {
  return bench::TemporaryLargestYearFolder(settling);
}

// The generator's names: "得意先ｱｲｳ, 第1号" and so on.
std::string ItemName(const char* kind, int number) {
  return std::string(kind) + "ｱｲｳ, 第" + std::to_string(number) + "号";
}

// Some items under headings of their own, some at the reduced rate, some
// bought from sellers without a registration number.
struct YearSettings {
  YearSettings() {
    for (int i = 1; i <= kMaxRows; i += 3) headings.headings[{"KEI", ItemName("経費科目", i)}] = "水道光熱費";
    for (int i = 2; i <= kMaxRows; i += 9) headings.headings[{"KEI", ItemName("経費科目", i)}] = "諸会費";
    for (int i = 1; i <= kMaxRows; i += 10) headings.headings[{"URI", ItemName("得意先", i)}] = "その他の収入";
    for (int i = 1; i <= kMaxRows; i += 10) reduced.items.insert({"URI", ItemName("得意先", i)});
    for (int i = 1; i <= kMaxRows; i += 7) unregistered.insert({"SHI", ItemName("仕入先", i)});
    WriteFormHeadings(DataDirText(), headings);
  }
  FormHeadingSettings headings;
  ReducedRateSettings reduced;
  std::set<ItemKey> unregistered;
  TaxRates rates{Currency::fromInt(5), Currency::fromRaw(10500), reduced};
};

const YearSettings& Settings() {
  static const YearSettings settings;
  return settings;
}

// The 39 files read and parsed by the ledger reader, nothing computed.
void LedgerReadOf39Files(benchmark::State& state, Settling settling) {
  const std::string dir = DataDirText(settling);
  for (auto _ : state) {
    for (const char* kind : {"uri", "shi", "kei"}) {
      for (int m = 0; m < kMonths; ++m) {
        const fs::path path = MonthFilePath(dir, MonthSuffix(m), kind);
        benchmark::DoNotOptimize(ParseMonthFile(*ReadWholeFile(path), path.filename().string()));
      }
    }
  }
}

// What opening the window computes: the books, the headings and the lines.
void IncomeStatementWindow(benchmark::State& state) {
  const std::string dir = DataDirText();
  const YearSettings& settings = Settings();
  for (auto _ : state) {
    const FormHeadingSettings headings = ReadFormHeadings(dir);
    benchmark::DoNotOptimize(
        ComputeIncomeStatement(ReadSettlementLedgers(dir), settings.rates, headings, Currency(), Currency()));
  }
}

// The journal's bytes from the year folder: the books read, every line made.
void JournalOfTheYear(benchmark::State& state, Settling settling) {
  const std::string dir = DataDirText(settling);
  const YearSettings& settings = Settings();
  long long lines = 0;
  for (auto _ : state) {
    const Journal journal = MakeJournal(dir, {2003, settings.rates, settings.headings, settings.unregistered});
    lines = journal.lines;
    benchmark::DoNotOptimize(journal.bytes().data());
  }
  state.counters["lines"] = static_cast<double>(lines);
}

// The two parts of the journal on their own: reading the books with their
// days, and making the lines of books already read.
void JournalBooksRead(benchmark::State& state, Settling settling) {
  const std::string dir = DataDirText(settling);
  for (auto _ : state) benchmark::DoNotOptimize(ReadJournalBooks(dir));
}

void JournalLinesMade(benchmark::State& state, Settling settling) {
  const YearSettings& settings = Settings();
  const JournalBooks books = ReadJournalBooks(DataDirText(settling));
  for (auto _ : state) {
    const Journal journal = MakeJournal(books, {2003, settings.rates, settings.headings, settings.unregistered});
    benchmark::DoNotOptimize(journal.bytes().data());
  }
}

// The ratios compare the fastest of seven runs of each.
// SettledDaily is the folder of the other benchmarks; SettledMonthly settles
// its credit items on their closing day.
BENCHMARK_CAPTURE(LedgerReadOf39Files, SettledDaily, Settling::EveryDay)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FastestOfSeven);
BENCHMARK(IncomeStatementWindow)->Unit(benchmark::kMillisecond)->Apply(bench::FastestOfSeven);
BENCHMARK_CAPTURE(LedgerReadOf39Files, SettledMonthly, Settling::OnClosingDay)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FastestOfSeven);
BENCHMARK_CAPTURE(JournalOfTheYear, SettledMonthly, Settling::OnClosingDay)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FastestOfSeven);
BENCHMARK_CAPTURE(JournalBooksRead, SettledMonthly, Settling::OnClosingDay)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FastestOfSeven);
BENCHMARK_CAPTURE(JournalLinesMade, SettledMonthly, Settling::OnClosingDay)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FastestOfSeven);
BENCHMARK_CAPTURE(JournalOfTheYear, SettledDaily, Settling::EveryDay)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FastestOfSeven);
BENCHMARK_CAPTURE(JournalLinesMade, SettledDaily, Settling::EveryDay)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FastestOfSeven);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const char* daily = "LedgerReadOf39Files/SettledDaily";
  const char* monthly = "LedgerReadOf39Files/SettledMonthly";
  const double window = reporter.ratio("IncomeStatementWindow", daily);
  const double windowCpu = reporter.cpuRatio("IncomeStatementWindow", daily);
  const double journal = reporter.ratio("JournalOfTheYear/SettledMonthly", monthly);
  const double journalCpu = reporter.cpuRatio("JournalOfTheYear/SettledMonthly", monthly);
  const double everyDay = reporter.ratio("JournalOfTheYear/SettledDaily", daily);
  const double everyDayCpu = reporter.cpuRatio("JournalOfTheYear/SettledDaily", daily);
  bench::RemoveTemporaryYearFolder();
  benchmark::Shutdown();
  // The fastest repetitions by the clock; beside them the ratios of processor
  // time, which other programs on the machine disturb less.
  std::printf("\nIncome statement window / ledger read of the 39 files: %.2fx by the clock, %.2fx of processor time "
              "(target: at most 2.00x)\n"
              "Journal for the accountant, credit items settled monthly / ledger read of its 39 files: %.2fx by the "
              "clock, %.2fx of processor time (target: at most 2.00x)\n"
              "Journal for the accountant, credit items settled every day / ledger read of its 39 files: %.2fx by the "
              "clock, %.2fx of processor time (for information, no target)\n",
              window, windowCpu, journal, journalCpu, everyDay, everyDayCpu);
  return 0;
}
