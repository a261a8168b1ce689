#pragma once
// The reporter of the benchmark programs: prints the usual table and keeps,
// per benchmark function, the seconds of one iteration by the clock and of
// the processor, so each program can print its ratios and targets at the end.
// With repetitions, the fastest counts (a "min" statistic is taken as one run):
// on a shared machine it is the run least disturbed by other programs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tarvelo::bench {

// The statistic "min" of repetitions: the fastest run.
inline double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Seven repetitions of a benchmark, of which the reporter keeps the fastest:
// on a shared machine the run least disturbed by other programs.
// BENCHMARK(Name)->Unit(...)->Apply(bench::FastestOfSeven).
inline void FastestOfSeven(benchmark::internal::Benchmark* b) {
  b->Repetitions(7)->ComputeStatistics("min", Fastest)->ReportAggregatesOnly();
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
      const double unit = 1.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      Keep(real_, run.run_name.function_name, run.GetAdjustedRealTime() * unit);
      Keep(cpu_, run.run_name.function_name, run.GetAdjustedCPUTime() * unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Seconds per iteration by the clock, and of the processor; 0 when not run.
  double seconds(const std::string& name) const { return Find(real_, name); }
  double cpuSeconds(const std::string& name) const { return Find(cpu_, name); }

  // a / b by the clock, or of the processor; 0 when either was not run.
  double ratio(const std::string& a, const std::string& b) const { return Ratio(real_, a, b); }
  double cpuRatio(const std::string& a, const std::string& b) const { return Ratio(cpu_, a, b); }

 private:
  using Times = std::map<std::string, double>;
  static void Keep(Times& times, const std::string& name, double seconds) {
    auto [it, added] = times.emplace(name, seconds);
    if (!added) it->second = std::min(it->second, seconds);
  }
  static double Find(const Times& times, const std::string& name) {
    const auto it = times.find(name);
    return it == times.end() ? 0 : it->second;
  }
  static double Ratio(const Times& times, const std::string& a, const std::string& b) {
    const double below = Find(times, b);
    return below == 0 ? 0 : Find(times, a) / below;
  }

  Times real_;
  Times cpu_;
};

}  // namespace tarvelo::bench
