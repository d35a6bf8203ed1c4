// Start-up to the first drawn frame (budget: under 0.5 s): the whole game program,
// started off screen with sound on a fresh data folder, drawing one frame and leaving.
// The time includes leaving, so it is a little above what a player waits for.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

int RunOnce(const std::string& dir) {
  std::vector<std::string> args = {HOLDLINE_BINARY, "--offscreen", "--frames", "1",        "--data-dir",
                                   dir,             "--config-dir", dir,      "--windowed", "1920x1080"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "holdline-startup-XXXXXX").string();
  const std::string dir = mkdtemp(tmpl.data());
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto t0 = std::chrono::steady_clock::now();
    if (RunOnce(dir) != 0) {
      state.SkipWithError("the game did not start");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

BENCHMARK_MAIN();
