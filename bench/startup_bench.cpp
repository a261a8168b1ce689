// Start-up time as whole processes: from the start of the program to its main
// window painted once, on the largest legal year folder (offscreen), beside a
// minimal Qt Widgets program that shows an empty window of the same size.
// Each process reports the moment of its first paint; what it does after
// that (tearing its windows down) does not count.
// Prints the ratio; the target is at most 1.5.
//
// The program is copied into a temporary program folder next to a generated
// year folder, because it always works on the folder it lies in.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs `exe` with the extra environment `env` and waits for it; false unless it exits with 0.
bool RunProcess(const fs::path& exe, std::vector<std::string> env) {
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
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The time from starting `exe` to its window's first paint, as the window
// reports it through the file named in TARVELO_BENCH_SHOWN_FILE.
void StartProcess(benchmark::State& state, const fs::path& exe, std::vector<std::string> env) {
  const fs::path shownFile = g_programFolder.parent_path() / "shown";
  env.push_back("TARVELO_BENCH_SHOWN_FILE=" + shownFile.string());
  for (auto _ : state) {
    fs::remove(shownFile);
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    long long shown = 0;
    if (!RunProcess(exe, env) || !(std::ifstream(shownFile) >> shown)) {
      state.SkipWithError(("could not run " + exe.string()).c_str());
      break;
    }
    state.SetIterationTime(static_cast<double>(shown - std::chrono::nanoseconds(started).count()) / 1e9);
  }
}

void BM_TarveloToMainWindow(benchmark::State& state) {
  StartProcess(state, g_programFolder / "tarvelo",
               {"QT_QPA_PLATFORM=offscreen", "TARVELO_BENCH_EXIT_WHEN_SHOWN=1"});
}
BENCHMARK(BM_TarveloToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MinimalQtWindow(benchmark::State& state) {
  StartProcess(state, MINIMAL_WINDOW_EXE, {"QT_QPA_PLATFORM=offscreen"});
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
  std::printf("start-up ratio (Tarvelo to main window / minimal Qt window): %.2f (target <= 1.50)\n",
              program->second / minimal->second);
  return 0;
}
