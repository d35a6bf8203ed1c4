// The autoplay bot on a long nightmare level, headless: simulated seconds per real
// second, peak memory, and heap allocations per frame in steady play.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "AllocationCounter.h"
#include "app/Autoplay.h"
#include "engine/headless/HeadlessPlatform.h"
#include "support/GameWorld.h"

void BM_AutoplayNightmare(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double sim = 0, wall = 0;
  for (auto _ : state) {
    testkit::GameFolder folder;  // temporary save and preferences; the run makes its own world
    engine::HeadlessPlatform platform;
    platform.audio().record = false;
    AutoplayOptions o;
    o.level = level;
    o.difficulty = TheEnumManager::DIFFICUFT::nightmare;
    o.plausibleKit = true;
    o.maxSeconds = 900;
    auto t0 = std::chrono::steady_clock::now();
    AutoplayResult r = PlayOnce(platform, o, 11);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    sim += r.battleSeconds;
    state.counters["battle_seconds"] = r.battleSeconds;
    state.counters["won"] = r.result == "victory";
  }
  state.counters["sim_per_real_second"] = wall > 0 ? sim / wall : 0;
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_rss_mb"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_AutoplayNightmare)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(2);

// Steady play: a frame in the middle of a busy battle, driven by the bot.
void BM_AutoplaySteadyFrame(benchmark::State& state) {
  testkit::GameWorld game;
  game.platform.audio().record = false;
  GivePlausibleKit(30, TheEnumManager::DIFFICUFT::nightmare);
  game.StartLevel(30, TheEnumManager::DIFFICUFT::nightmare);
  Bot bot;
  game.runner.inputHook = [&bot](engine::World& w, std::vector<engine::InputEvent>& ev) { bot.Think(w, ev); };
  for (int i = 0; i < 60 * 40; ++i) game.runner.Frame();  // into the waves
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    game.runner.Frame();
    ++frames;
  }
  const double allocs = static_cast<double>(AllocationCount() - before) / frames;
  state.counters["allocations_per_frame"] = allocs;
}
BENCHMARK(BM_AutoplaySteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

BENCHMARK_MAIN();
