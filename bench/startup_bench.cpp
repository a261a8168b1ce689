// Start-up time as whole processes: from the start of the program to its main
// window painted once, on the largest legal year folder (offscreen), beside a
// minimal Qt Widgets program that shows an empty window of the same size.
// Each process reports the moment of its first paint; what it does after
// that (tearing its windows down) does not count.
// Beside it the peak memory of each process (its largest resident set, as
// the system reports it when the process ends; the tear-down does not raise
// it). Prints both ratios on the last line; the target of each is at most 1.5.
//
// The program is copied into a temporary program folder next to a generated
// year folder, because it always works on the folder it lies in.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ledger/settings.h"
#include "year_folder_generator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path g_programFolder;

// Peak resident set of every run, in kilobytes, by benchmark.
std::map<std::string, std::vector<long>> g_peakKilobytes;

// Runs `exe` with the extra environment `env` and waits for it; false unless
// it exits with 0. `peakKilobytes` gets its largest resident set.
bool RunProcess(const fs::path& exe, std::vector<std::string> env, long& peakKilobytes) {
  std::vector<std::string> strings;
  for (char** e = environ; *e; ++e) strings.emplace_back(*e);
  strings.insert(strings.end(), env.begin(), env.end());
  std::vector<char*> envp;
  for (std::string& s : strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string path = exe.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  peakKilobytes = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The time from starting `exe` to its window's first paint, as the window
// reports it through the file named in TARVELO_BENCH_SHOWN_FILE.
void StartProcess(benchmark::State& state, const std::string& name, const fs::path& exe,
                  std::vector<std::string> env) {
  const fs::path shownFile = g_programFolder.parent_path() / "shown";
  env.push_back("TARVELO_BENCH_SHOWN_FILE=" + shownFile.string());
  std::vector<long>& peaks = g_peakKilobytes[name];
  for (auto _ : state) {
    fs::remove(shownFile);
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    long long shown = 0;
    long peak = 0;
    if (!RunProcess(exe, env, peak) || !(std::ifstream(shownFile) >> shown)) {
      state.SkipWithError(("could not run " + exe.string()).c_str());
      break;
    }
    peaks.push_back(peak);
    state.SetIterationTime(static_cast<double>(shown - std::chrono::nanoseconds(started).count()) / 1e9);
  }
}

void BM_TarveloToMainWindow(benchmark::State& state) {
  StartProcess(state, "BM_TarveloToMainWindow", g_programFolder / "tarvelo",
               {"QT_QPA_PLATFORM=offscreen", "TARVELO_BENCH_EXIT_WHEN_SHOWN=1"});
}
BENCHMARK(BM_TarveloToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MinimalQtWindow(benchmark::State& state) {
  StartProcess(state, "BM_MinimalQtWindow", MINIMAL_WINDOW_EXE, {"QT_QPA_PLATFORM=offscreen"});
}
BENCHMARK(BM_MinimalQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Keeps the mean real time of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred && run.iterations > 0)
        seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

// The median of the peak memory of the runs of a benchmark, in kilobytes (0 when none ran).
double MedianPeakKilobytes(const std::string& name) {
  std::vector<long> peaks = g_peakKilobytes[name];
  if (peaks.empty()) return 0;
  std::sort(peaks.begin(), peaks.end());
  const std::size_t n = peaks.size();
  return n % 2 == 1 ? static_cast<double>(peaks[n / 2]) : (peaks[n / 2 - 1] + peaks[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const fs::path temp = fs::temp_directory_path() / ("tarvelo_startup_bench_" + std::to_string(getpid()));
  g_programFolder = temp / "Tarvelo";
  fs::create_directories(g_programFolder);
  fs::copy_file(TARVELO_EXE, g_programFolder / "tarvelo", fs::copy_options::overwrite_existing);
  tarvelo::bench::GenerateLargestYearFolder(g_programFolder / "2003");
  tarvelo::WriteSettingsFile(g_programFolder.string() + "/", "2003");

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::remove_all(temp);

  const auto program = reporter.seconds.find("BM_TarveloToMainWindow/iterations:20/manual_time");
  const auto minimal = reporter.seconds.find("BM_MinimalQtWindow/iterations:20/manual_time");
  if (program == reporter.seconds.end() || minimal == reporter.seconds.end() || minimal->second <= 0) {
    std::printf("start-up ratio: not measured\n");
    return 1;
  }
  const double programPeak = MedianPeakKilobytes("BM_TarveloToMainWindow");
  const double minimalPeak = MedianPeakKilobytes("BM_MinimalQtWindow");
  const double timeRatio = program->second / minimal->second;
  const double memoryRatio = minimalPeak > 0 ? programPeak / minimalPeak : 0;
  std::printf("peak memory (median): Tarvelo %.1f MB, minimal Qt window %.1f MB\n", programPeak / 1024,
              minimalPeak / 1024);
  std::printf("start-up ratio (Tarvelo to main window / minimal Qt window): %.2f (target <= 1.50) %s; "
              "peak memory ratio: %.2f (target <= 1.50) %s\n",
              timeRatio, timeRatio <= 1.5 ? "holds" : "MISSED", memoryRatio, memoryRatio <= 1.5 ? "holds" : "MISSED");
  return 0;
}
