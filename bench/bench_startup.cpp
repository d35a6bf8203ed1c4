// Start-up to the first drawn frame: the whole game program, started on a fresh data
// folder with sound, drawing one frame and leaving. The time includes leaving, so it
// is a little above what a player waits for.
//
//   BM_StartUpToFirstFrame     off screen, 1920 x 1080 (no display needed)
//   BM_LeastSdlFrame           the reference: the least SDL program that shows a frame
//   BM_StartUpWindowed/warm    a 1280 x 720 window, the painted atlas in the cache
//   BM_StartUpWindowed/empty   the same with the game's cache folder empty: painted,
//                              synthesized and written. The GL driver keeps its
//                              compiled shaders under XDG_CACHE_HOME too; those stay,
//                              as they do for the reference.
// The windowed ones need a display (bench/render's xvfb-run line works here too).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program quietly with XDG_CACHE_HOME set to cache (when given); its exit code.
int RunOnce(std::vector<std::string> args, const std::string& cache = "") {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("XDG_CACHE_HOME=", 0) != 0) env.emplace_back(*e);
  if (!cache.empty()) env.push_back("XDG_CACHE_HOME=" + cache);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Game(const std::string& dir, std::vector<std::string> more) {
  std::vector<std::string> args = {HOLDLINE_BINARY, "--frames", "1", "--data-dir", dir, "--config-dir", dir};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct TempDir {
  std::string path;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "holdline-startup-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path); }
};

// Times `run` per iteration; before each one, `prepare` (untimed).
template <class Prepare, class Run>
void Timed(benchmark::State& state, Prepare prepare, Run run) {
  for (auto _ : state) {
    prepare();
    auto t0 = std::chrono::steady_clock::now();
    if (run() != 0) {
      state.SkipWithError("the program did not start");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}

bool NeedDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no display: run under xvfb-run -a -s '-screen 0 1280x720x24'");
  return false;
}

}  // namespace

void BM_StartUpToFirstFrame(benchmark::State& state) {
  TempDir tmp;
  const std::string data = tmp.path + "/data", cache = tmp.path + "/cache";
  Timed(
      state,
      [&] {
        fs::remove_all(data);
        fs::create_directories(data);
      },
      [&] {
        return RunOnce(Game(data, {"--offscreen", "--windowed", "1920x1080"}), cache);
      });
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_LeastSdlFrame(benchmark::State& state) {
  if (!NeedDisplay(state)) return;
  Timed(
      state, [] {}, [] { return RunOnce({LEAST_SDL_FRAME}); });
}
BENCHMARK(BM_LeastSdlFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// range(0): 1 = the cache holds the painted atlas, 0 = empty.
void BM_StartUpWindowed(benchmark::State& state) {
  if (!NeedDisplay(state)) return;
  TempDir tmp;
  const bool warm = state.range(0) == 1;
  const std::string data = tmp.path + "/data", cache = tmp.path + "/cache";
  const auto game = Game(data, {"--windowed", "1280x720"});
  if (RunOnce(game, cache) != 0) {
    state.SkipWithError("the game did not start");
    return;
  }
  Timed(
      state,
      [&] {
        fs::remove_all(data);
        fs::create_directories(data);
        if (!warm) fs::remove_all(cache + "/holdline");
      },
      [&] { return RunOnce(game, cache); });
  state.SetLabel(warm ? "warm cache" : "empty cache");
}
BENCHMARK(BM_StartUpWindowed)
    ->ArgName("warm")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

BENCHMARK_MAIN();
