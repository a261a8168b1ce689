// Start-up time as whole processes: from the start of the program to its main
// window painted once, on the largest legal year folder (offscreen), beside a
// minimal Qt Widgets program that shows an empty window of the same size.
// Each process reports the moment of its first paint; what it does after
// that (tearing its windows down) does not count.
// Beside it the peak memory of each process (its largest resident set, as
// the system reports it when the process ends; the tear-down does not raise
// it). The two programs are started in pairs, one right after the other;
// each ratio printed on the last line is the median over the pairs, and the
// target of each is at most 1.5.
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
#include <string>
#include <vector>

#include "ledger/settings.h"
#include "year_folder_generator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path g_programFolder;

// One run of each program: seconds to the first paint, peak kilobytes.
struct Start {
  double seconds = 0;
  double peakKilobytes = 0;
};
struct Pair {
  Start program;
  Start minimal;
};
std::vector<Pair> g_pairs;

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

// Starts `exe` and measures the time to its window's first paint, as the
// window reports it through the file named in TARVELO_BENCH_SHOWN_FILE.
bool StartOnce(const fs::path& exe, std::vector<std::string> env, Start& start) {
  const fs::path shownFile = g_programFolder.parent_path() / "shown";
  env.push_back("TARVELO_BENCH_SHOWN_FILE=" + shownFile.string());
  fs::remove(shownFile);
  const auto started = std::chrono::steady_clock::now().time_since_epoch();
  long long shown = 0;
  long peak = 0;
  if (!RunProcess(exe, env, peak) || !(std::ifstream(shownFile) >> shown)) return false;
  start.seconds = static_cast<double>(shown - std::chrono::nanoseconds(started).count()) / 1e9;
  start.peakKilobytes = static_cast<double>(peak);
  return true;
}

// Each iteration starts both programs, one right after the other and each
// first in turn, so that whatever else the machine does at a moment weighs
// on both alike. The time shown per iteration is the program's.
void BM_TarveloBesideMinimalQtWindow(benchmark::State& state) {
  const fs::path program = g_programFolder / "tarvelo";
  const std::vector<std::string> programEnv = {"QT_QPA_PLATFORM=offscreen", "TARVELO_BENCH_EXIT_WHEN_SHOWN=1"};
  const std::vector<std::string> minimalEnv = {"QT_QPA_PLATFORM=offscreen"};
  for (auto _ : state) {
    Pair pair;
    const bool programFirst = g_pairs.size() % 2 == 0;
    const bool ran = programFirst ? StartOnce(program, programEnv, pair.program) &&
                                        StartOnce(MINIMAL_WINDOW_EXE, minimalEnv, pair.minimal)
                                  : StartOnce(MINIMAL_WINDOW_EXE, minimalEnv, pair.minimal) &&
                                        StartOnce(program, programEnv, pair.program);
    if (!ran) {
      state.SkipWithError("could not run the program or the minimal window");
      break;
    }
    g_pairs.push_back(pair);
    state.SetIterationTime(pair.program.seconds);
  }
}
BENCHMARK(BM_TarveloBesideMinimalQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The median of `of` over the pairs: a run slowed by another program on the
// machine does not move it.
template <class Of>
double Median(Of of) {
  std::vector<double> values;
  for (const Pair& pair : g_pairs) values.push_back(of(pair));
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
  // The copied program and the new year folder go to the disk before any
  // run is timed, so that no run shares the machine with writing them back.
  ::sync();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(temp);

  if (g_pairs.empty()) {
    std::printf("start-up ratio: not measured\n");
    return 1;
  }
  const double programSeconds = Median([](const Pair& p) { return p.program.seconds; });
  const double minimalSeconds = Median([](const Pair& p) { return p.minimal.seconds; });
  const double programPeak = Median([](const Pair& p) { return p.program.peakKilobytes; });
  const double minimalPeak = Median([](const Pair& p) { return p.minimal.peakKilobytes; });
  const double timeRatio = Median([](const Pair& p) { return p.program.seconds / p.minimal.seconds; });
  const double memoryRatio = Median([](const Pair& p) { return p.program.peakKilobytes / p.minimal.peakKilobytes; });
  std::printf("start-up (median): Tarvelo %.1f ms, minimal Qt window %.1f ms\n", programSeconds * 1e3,
              minimalSeconds * 1e3);
  std::printf("peak memory (median): Tarvelo %.1f MB, minimal Qt window %.1f MB\n", programPeak / 1024,
              minimalPeak / 1024);
  std::printf("start-up ratio (Tarvelo to main window / minimal Qt window, median of the pairs): %.2f "
              "(target <= 1.50) %s; "
              "peak memory ratio: %.2f (target <= 1.50) %s\n",
              timeRatio, timeRatio <= 1.5 ? "holds" : "MISSED", memoryRatio, memoryRatio <= 1.5 ? "holds" : "MISSED");
  return 0;
}
